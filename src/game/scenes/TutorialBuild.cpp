/*
 * Assembles the tutorial in a scene: a host object with a controller and two lesson components,
 * and a canvas with the coach, speech bubble, tip, tap prompt and finger. Both lessons are given
 * the same widgets, so a change one makes is seen by the other. Everything is left switched off;
 * the controller holds the canvas object.
 */
#include "game/scenes/TutorialBuild.h"

#include "engine/Animator.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "game/scenes/TutorialPictures.h"
#include "game/tutorial/TutorialController.h"
#include "game/tutorial/TutorialPhases.h"
#include "game/uikit/TextWrap.h"
#include "game/uikit/UiKit.h"
#include "game/uikit/UiPictures.h"
#include "game/uikit/UiStyle.h"

namespace velmora {

void BuildTutorial(Scene& scene) {
    GameObject* host = scene.CreateObject("Tutorial");
    host->tag = "tutorial";
    auto* controller = host->AddComponent<TutorialController>();
    // Each component is disabled as soon as it is added, because its references are filled in only
    // further down.
    controller->SetEnabled(false);
    auto* phase = host->AddComponent<TutorialStartGame>();
    phase->SetEnabled(false);
    // The boost lesson shares the coach, his tip and the finger with the first match.
    auto* lesson = host->AddComponent<TutorialBoostPhase>();
    lesson->SetEnabled(false);

    Canvas* canvas = UiKit::MakeCanvas(scene, "TutorialCanvas", UiStyle::ORDER_TEXTS + 1);
    GameObject& layer = canvas->gameObject();
    controller->canvas = &layer;

    // The coach's portrait at the left, beside his speech bubble.
    CoachController* coachController = TutorialPictures::BuildCoach(layer, UiKit::BottomLeft({6.0f, 566.0f}, {144.0f, 144.0f}));
    phase->coachController = coachController;
    lesson->coachController = coachController;

    // The speech bubble beside him, with the tip.
    Image* bubble = UiKit::Panel(layer, "SpeechBubble", UiKit::BottomLeft({150.0f, 560.0f}, {370.0f, 150.0f}), UiStyle::WHITE);
    bubble->raycastTarget = false;
    phase->speechBubble = &bubble->gameObject();
    lesson->speechBubble = &bubble->gameObject();
    // A sibling of the bubble, not its child, so the two are shown and hidden separately. It is
    // inset by 14 at each side: the bubble spans x 150 to 520, the tip 164 to 506.
    Text* tip = UiKit::Label(layer, "Tip", UiKit::BottomLeft({164.0f, 570.0f}, {342.0f, 130.0f}), "", UiStyle::FONT_BODY,
                             UiStyle::NAVY_DARK);
    tip->outlineWidth = 0.0f;
    tip->gameObject().AddComponent<TextWrap>();
    tip->gameObject().SetActive(false);
    phase->textTip = tip;
    lesson->textTip = tip;
    // Right of the coach, as wide as the bubble above it.
    Text* tap = UiKit::FitLabel(layer, "TapPrompt", UiKit::BottomLeft({150.0f, 505.0f}, {370.0f, 44.0f}), "",
                                UiStyle::FONT_LARGE, UiStyle::GOLD);
    tap->gameObject().SetActive(false);
    phase->textTap = tap;
    lesson->textTap = tap;

    // The finger, starting at the ball.
    GameObject* finger = UiKit::Node(layer, "Finger", UiKit::Bottom({-40.0f, 170.0f}, {96.0f, 96.0f}));
    auto* pointer = finger->AddComponent<TutorialLoadPointer>();
    // Clicker and hand are both children of the finger, so moving that one object carries them
    // together.
    Image* clicker = UiKit::Icon(*finger, "Clicker", UiKit::Center({0.0f, 40.0f}, {60.0f, 60.0f}), UiPictures::ICON_TARGET);
    clicker->raycastTarget = false;
    Image* hand = UiKit::Icon(*finger, "Hand", UiKit::Center({0.0f, 0.0f}, {96.0f, 96.0f}), UiPictures::ICON_TARGET);
    hand->raycastTarget = false;
    pointer->imagePointer = hand;
    pointer->imageClicker = clicker;
    finger->SetActive(false);
    phase->imageFinger = pointer;
    lesson->finger = pointer;
    // Hides the whole layer at once. The tip, prompt and finger are also off individually, so
    // activating the layer alone does not reveal them.
    layer.SetActive(false);
}

}  // namespace velmora
