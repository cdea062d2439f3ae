// Animators: parameters, state changes, events back to components, root motion, and
// the built-in dialog show/hide.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/Animator.h"
#include "engine/DialogAnimatorController.h"
#include "engine/Log.h"

namespace velmora {
namespace {

// A keeper-like model: idles, dives on a trigger (moving sideways at 2 m/s and landing
// halfway through), celebrates while "happy", and waves a flag in a looping state.
std::unique_ptr<IAnimatorController> BuildTestKeeper() {
    auto c = std::make_unique<AnimatorController>("Idle");
    c->AddState(AnimatorState::Make("Idle", 1.0f, true));
    // The pose function gets normalized time, so the scale runs from 1 to 2 over the dive whatever
    // its length. The returned reference is used up before the next AddState call.
    AnimatorState& dive = c->AddState(AnimatorState::Make("Dive", 0.5f, false, [](Animator& a, float t) {
        a.transform().localScale = Vec3(1.0f + t);
    }));
    // Event marks are fractions of the state's length: 0.5 of the 0.5 s dive is 0.25 s after it
    // starts.
    dive.events = {{0.5f, "Land"}, {1.0f, "Up"}};
    // Gives the movement for this step only, not the total: a 0.05 s step yields 0.1 m.
    dive.rootMotion = [](const Animator&, float dt, Vec3& dp, Quat&) { dp = Vec3(2.0f * dt, 0, 0); };
    AnimatorState& wave = c->AddState(AnimatorState::Make("Wave", 0.2f, true));
    wave.events = {{0.0f, "Flag"}};
    c->AddState(AnimatorState::Make("Celebrate", 1.0f, true));
    c->AddTransition(AnimatorTransition::OnTrigger("", "Dive", "dive"));
    c->AddTransition(AnimatorTransition::AtExit("Dive", "Idle"));
    // This rule and the next test opposite values of one flag, so the two states can't bounce
    // between each other while it holds still.
    c->AddTransition(AnimatorTransition::When("Idle", "Celebrate", [](const Animator& a) { return a.GetBool("happy"); }));
    c->AddTransition(AnimatorTransition::When("Celebrate", "Idle", [](const Animator& a) { return !a.GetBool("happy"); }));
    // No rule names Wave as its source, so resetting "page" wouldn't bring it back to Idle.
    c->AddTransition(AnimatorTransition::When("Idle", "Wave", [](const Animator& a) { return a.GetInteger("page") == 2; }));
    return c;
}
// Registers the builder under the name that the fixture passes to SetController.
VELMORA_ANIMATOR_CONTROLLER("TestKeeper", BuildTestKeeper);

// Sits on the animator's object and records the event names and root motion steps it is told
// about, in order of arrival.
class Listener : public Behaviour<Listener> {
public:
    std::vector<std::string> events;
    std::vector<Vec3> moves;
    Animator* animator = nullptr;
    void OnAnimationEvent(std::string_view name) override { events.emplace_back(name); }
    void OnAnimatorMove() override {
        if (animator) moves.push_back(animator->deltaPosition());
    }
};

// Puts the animator and its listener on one object, since that is how events and movement reach
// the listener. Run turns seconds into whole frames, adding 0.5 before the cut so that a quotient
// just under 12 still gives 12 frames.
class AnimatorTest : public ::testing::Test {
protected:
    AnimatorTest() {
        GameObject* o = engine.scene().CreateObject("keeper");
        animator = o->AddComponent<Animator>();
        EXPECT_TRUE(animator->SetController("TestKeeper"));
        listener = o->AddComponent<Listener>();
        listener->animator = animator;
    }
    // Frames of 0.05 s so state lengths divide evenly.
    void Run(float seconds) { engine.RunFrames(static_cast<int>(seconds / 0.05f + 0.5f), 0.05f); }
    Engine engine;
    Animator* animator = nullptr;
    Listener* listener = nullptr;
};

TEST_F(AnimatorTest, ParametersReadBackAndTriggersWaitToBeUsed) {
    EXPECT_FALSE(animator->GetBool("happy")) << "an unset parameter reads its default";
    EXPECT_EQ(animator->GetInteger("page"), 0);
    animator->SetFloat("speed", 0.75f);
    animator->SetInteger("page", 1);
    EXPECT_FLOAT_EQ(animator->GetFloat("speed"), 0.75f);
    EXPECT_EQ(animator->GetInteger("page"), 1);
    EXPECT_TRUE(animator->HasParameter("speed"));

    animator->SetTrigger("dive");
    animator->ResetTrigger("dive");
    Run(0.1f);
    EXPECT_TRUE(animator->IsInState("Idle")) << "a reset trigger starts nothing";

    // Disabling stops the evaluation but not the storing of parameters, so the trigger set next is
    // kept until the animator runs again.
    animator->SetEnabled(false);
    animator->SetTrigger("dive");
    Run(0.1f);
    EXPECT_TRUE(animator->IsInState("Idle")) << "a disabled animator doesn't move on";
    EXPECT_TRUE(animator->GetTrigger("dive")) << "the trigger waits";
    animator->SetEnabled(true);
    // One frame is enough to take the waiting trigger.
    Run(0.05f);
    EXPECT_TRUE(animator->IsInState("Dive"));
    EXPECT_FALSE(animator->GetTrigger("dive")) << "used by the transition";
}

TEST_F(AnimatorTest, StatesFollowParametersAndExitTimes) {
    animator->SetTrigger("dive");
    Run(0.25f);
    EXPECT_TRUE(animator->IsInState("Dive"));
    // Five frames of 0.05 s give 0.25 s of a 0.5 s dive. The frame that takes the trigger already
    // counts in full, otherwise this would read 0.4.
    EXPECT_NEAR(animator->normalizedTime(), 0.5f, 1e-4f);
    EXPECT_NEAR(animator->transform().localScale.x, 1.5f, 1e-4f) << "the state's pose is written";
    // Eleven frames in total make 0.55 s, just past the end of the dive, where the exit rule
    // applies.
    Run(0.3f);
    EXPECT_TRUE(animator->IsInState("Idle")) << "back to idle once the dive has played";

    animator->SetBool("happy", true);
    Run(0.05f);
    EXPECT_TRUE(animator->IsInState("Celebrate"));
    animator->SetBool("happy", false);
    Run(0.05f);
    EXPECT_TRUE(animator->IsInState("Idle"));

    animator->speed = 2.0f;
    animator->SetTrigger("dive");
    Run(0.1f);
    EXPECT_NEAR(animator->normalizedTime(), 0.4f, 1e-4f) << "speed 2: 0.1 s plays 0.2 s of the 0.5 s dive";
}

TEST_F(AnimatorTest, EventsReachComponentsOncePerPass) {
    animator->SetTrigger("dive");
    // Twelve frames run past the 0.5 s dive into Idle. The mark at 1.0 must still fire although
    // the state is left at that very point.
    Run(0.6f);
    EXPECT_EQ(listener->events, (std::vector<std::string>{"Land", "Up"}));

    listener->events.clear();
    animator->SetInteger("page", 2);
    Run(0.6f);  // three plays of the 0.2 s wave: the mark at its start on entry and at each restart
    // The marks fall at 0, 0.2, 0.4 and 0.6 s, the last being the restart reached in the final
    // frame.
    EXPECT_EQ(listener->events, (std::vector<std::string>{"Flag", "Flag", "Flag", "Flag"}));

    std::vector<std::string> outside;
    // The subscription has to be kept in a variable, because the handler is removed when it is
    // destroyed.
    auto sub = animator->onAnimationEvent.Subscribe([&](std::string_view n) { outside.emplace_back(n); });
    // Wave goes on from 0.6 to 0.8 s and so restarts once more.
    Run(0.2f);
    EXPECT_EQ(outside, std::vector<std::string>{"Flag"});
}

TEST_F(AnimatorTest, RootMotionMovesOrIsHandedOver) {
    animator->SetTrigger("dive");
    Run(0.2f);
    ASSERT_FALSE(listener->moves.empty());
    EXPECT_NEAR(listener->moves.back().x, 0.1f, 1e-5f) << "2 m/s over one 0.05 s step";
    // With applyRootMotion left off, the movement is worked out and reported but the transform
    // stays put.
    EXPECT_EQ(animator->transform().position(), Vec3(0.0f)) << "only OnAnimatorMove hears it";

    animator->applyRootMotion = true;
    Run(0.1f);
    // Two frames of 0.1 m are applied. The four earlier steps that were only reported are not made
    // up for.
    EXPECT_NEAR(animator->transform().position().x, 0.2f, 1e-4f);
}

TEST_F(AnimatorTest, UpdateModeChoosesTheClock) {
    engine.time().timeScale = 0.0f;
    animator->SetTrigger("dive");
    Run(0.2f);
    // Transitions are still taken at time scale 0, and only the time within the state stands
    // still.
    EXPECT_TRUE(animator->IsInState("Dive"));
    EXPECT_EQ(animator->normalizedTime(), 0.0f) << "game time is frozen";
    animator->updateMode = AnimatorUpdateMode::UnscaledTime;
    Run(0.1f);
    // 0.1 s of real time over the 0.5 s dive is 0.2. The frozen frames before the switch add
    // nothing.
    EXPECT_NEAR(animator->normalizedTime(), 0.2f, 1e-4f);
}

TEST_F(AnimatorTest, UnknownNamesAreLoggedAndChangeNothing) {
    LogCapture log;
    animator->Play("Fly");
    EXPECT_TRUE(animator->IsInState("Idle"));
    EXPECT_TRUE(log.Contains("no state named 'Fly'"));
    EXPECT_FALSE(animator->SetController("NoSuchModel"));
    EXPECT_TRUE(log.Contains("no controller registered for model 'NoSuchModel'"));
    // A failed SetController leaves the previous controller in place.
    EXPECT_EQ(animator->controller(), AnimatorControllerRegistry::Find("TestKeeper"));

    // The second argument is a normalized start time, and the state changes at once, without a
    // frame.
    animator->Play("Celebrate", 0.5f);
    EXPECT_TRUE(animator->IsInState("Celebrate"));
    EXPECT_FLOAT_EQ(animator->normalizedTime(), 0.5f);

    // Without a controller the animator still remembers what it was asked to do.
    Animator* plain = engine.scene().CreateObject("text")->AddComponent<Animator>();
    plain->SetBool("isVisible", true);
    plain->Play("shoottextin");
    EXPECT_TRUE(plain->GetBool("isVisible"));
    // With no states to look the name up in, the last one asked for is reported back.
    EXPECT_TRUE(plain->IsInState("shoottextin"));
}

using DialogAnimationTest = testing::UiFixture;

TEST_F(DialogAnimationTest, IsVisibleShowsAndHidesOnRealTime) {
    Canvas* canvas = MakeCanvas();
    GameObject* dialog = Node(canvas, "dialog", 0, 0, 540, 960);
    auto* group = dialog->AddComponent<CanvasGroup>();
    auto* animator = dialog->AddComponent<Animator>();
    ASSERT_TRUE(animator->SetController(DialogAnimatorController::MODEL));
    animator->updateMode = AnimatorUpdateMode::UnscaledTime;
    Button* ok = ButtonNode(dialog->GetComponent<RectTransform>(), "ok", 200, 400, 140, 60);
    // The middle of the button: 200 + 140 / 2 and 400 + 60 / 2.
    const Vec2 onOk{270, 430};
    engine.time().timeScale = 0.0f;  // dialogs open over a paused match

    engine.RunFrames(1);
    EXPECT_EQ(Hit(onOk), nullptr) << "hidden: nothing to press";
    animator->SetBool(DialogAnimatorController::IS_VISIBLE, true);
    // Three frames are 0.05 s, so the dialog is caught while still fading in.
    engine.RunFrames(3);
    EXPECT_TRUE(animator->IsInState("Showing"));
    EXPECT_GT(group->alpha, 0.0f);
    engine.RunFrames(15);  // 0.25 s and a little
    EXPECT_TRUE(animator->IsInState("Visible"));
    EXPECT_FLOAT_EQ(dialog->transform().localScale.x, 1.0f);
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
    EXPECT_EQ(Hit(onOk), &ok->gameObject());

    animator->SetBool(DialogAnimatorController::IS_VISIBLE, false);
    // 18 frames of 1/60 s make 0.3 s, enough for the whole closing animation.
    engine.RunFrames(18);
    EXPECT_TRUE(animator->IsInState("Hidden"));
    EXPECT_FLOAT_EQ(group->alpha, 0.0f);
    EXPECT_EQ(Hit(onOk), nullptr) << "a closed dialog waiting to be switched off takes no presses";

    // Reopened halfway through closing: it comes back.
    animator->SetBool(DialogAnimatorController::IS_VISIBLE, true);
    engine.RunFrames(16);
    animator->SetBool(DialogAnimatorController::IS_VISIBLE, false);
    // About 0.08 s, which leaves the dialog partly closed when it is asked to show again.
    engine.RunFrames(5);
    animator->SetBool(DialogAnimatorController::IS_VISIBLE, true);
    // A third of a second is enough to finish the hide and a show, or just a show, so only the
    // final state is checked.
    engine.RunFrames(20);
    EXPECT_TRUE(animator->IsInState("Visible"));
}

}  // namespace
}  // namespace velmora
