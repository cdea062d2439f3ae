// The coach on the tutorial's layer: his tips come while the game stands still, so his
// portrait must talk on real time, and he must fall quiet when the tip is written.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/Animator.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "game/scenes/TutorialBuild.h"
#include "game/scenes/TutorialPictures.h"
#include "game/tutorial/TutorialController.h"
#include "game/tutorial/TutorialPhases.h"
#include "game/uikit/UiKit.h"

namespace velmora {
namespace {

TEST(Coach, TalksOnRealTimeWhileTheGameIsPausedAndFallsQuietAfter) {
    Engine engine;
    {
        Scene::BuildScope scope(engine.scene());
        BuildTutorial(engine.scene());
    }
    engine.RunFrames(1);
    CoachController* coach = engine.scene().FindObjectOfType<CoachController>(true);
    ASSERT_NE(coach, nullptr);
    TutorialController* tutorial = engine.scene().FindObjectOfType<TutorialController>(true);
    ASSERT_NE(tutorial, nullptr);
    tutorial->canvas.Get()->SetActive(true);
    coach->SetIn();
    engine.time().timeScale = 0.0f;
    coach->SetSpeaking(true);
    Image* face = coach->figure.Get()->GetComponent<Image>();
    std::set<std::string> seen;
    for (int i = 0; i < 60; ++i) {
        engine.RunFrames(1, 1.0f / 60.0f);
        seen.insert(face->sprite);
    }
    EXPECT_EQ(seen, (std::set<std::string>{TutorialPictures::COACH, TutorialPictures::COACH_TALKING}))
        << "a second of talking opens and shuts his mouth";
    coach->SetSpeaking(false);
    engine.RunFrames(30, 1.0f / 60.0f);
    EXPECT_EQ(face->sprite, TutorialPictures::COACH);
    EXPECT_FLOAT_EQ(coach->transform().localScale.x, 1.0f) << "he stands at full size once in";
}

// A match dialog's coach follows its tip: in and talking as it is written, quiet a moment
// later, gone once the dialog clears it.
TEST(Coach, ComesInWithADialogsTipTalksAMomentAndLeavesWhenItIsCleared) {
    Engine engine;
    Text* tip = nullptr;
    CoachController* controller = nullptr;
    {
        Scene::BuildScope scope(engine.scene());
        Canvas* canvas = UiKit::MakeCanvas(engine.scene(), "Dialogs", 0);
        tip = UiKit::Label(canvas->gameObject(), "Tip", UiKit::Center({0.0f, 0.0f}, {300.0f, 40.0f}), "", 20);
        controller = TutorialPictures::BuildCoach(canvas->gameObject(), UiKit::Center({-200.0f, 0.0f}, {64.0f, 64.0f}));
        auto* coach = controller->gameObject().AddComponent<Coach>();
        coach->coachController = controller;
        coach->textField = tip;
    }
    engine.time().timeScale = 0.0f;  // the dialogs stand over a paused match
    engine.RunFrames(5, 1.0f / 60.0f);
    EXPECT_FALSE(controller->isIn()) << "no tip, no coach";
    tip->text = "Don't stop now!";
    engine.RunFrames(2, 1.0f / 60.0f);
    EXPECT_TRUE(controller->isIn());
    EXPECT_TRUE(controller->animator.Get()->GetBool("speaking"));
    engine.RunFrames(60, 1.0f / 60.0f);
    EXPECT_FALSE(controller->animator.Get()->GetBool("speaking")) << "the tip is written: he stops";
    EXPECT_TRUE(controller->isIn());
    tip->text.clear();
    engine.RunFrames(2, 1.0f / 60.0f);
    EXPECT_FALSE(controller->isIn());
    EXPECT_FALSE(controller->figure.Get()->activeSelf());
}

}  // namespace
}  // namespace velmora
