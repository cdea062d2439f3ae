#include "game/scenes/TutorialBuild.h"

#include <cmath>

#include "engine/Animator.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "engine/Texture.h"
#include "game/tutorial/TutorialController.h"
#include "game/tutorial/TutorialPhases.h"
#include "game/ui/MenuPictures.h"
#include "game/uikit/TextWrap.h"
#include "game/uikit/UiKit.h"
#include "game/uikit/UiPictures.h"
#include "game/uikit/UiStyle.h"

namespace velmora {

namespace {

// The coach's pointing finger: a white hand, index finger up, with a soft dark rim.
Texture MakeHand() {
    constexpr int S = 96;
    Texture t(S, S, Color(0, 0, 0, 0));
    auto inside = [](float x, float y) {
        const bool finger = std::abs(x - 0.5f) < 0.1f && y > 0.35f && y < 0.92f;
        const bool tip = (x - 0.5f) * (x - 0.5f) + (y - 0.92f) * (y - 0.92f) < 0.01f;
        const bool palm = (x - 0.56f) * (x - 0.56f) / 0.06f + (y - 0.28f) * (y - 0.28f) / 0.045f < 1.0f;
        return finger || tip || palm;
    };
    for (int y = 0; y < S; ++y)
        for (int x = 0; x < S; ++x) {
            const float u = (static_cast<float>(x) + 0.5f) / S, v = (static_cast<float>(y) + 0.5f) / S;
            if (inside(u, v)) {
                const bool rim = !inside(u - 0.03f, v) || !inside(u + 0.03f, v) || !inside(u, v - 0.03f) || !inside(u, v + 0.03f);
                t.SetPixel(x, y, rim ? Color(0.1f, 0.12f, 0.2f, 1.0f) : Color(1, 1, 1, 1));
            }
        }
    t.Apply();
    return t;
}
VELMORA_TEXTURE("Tutorial-hand", MakeHand);

}  // namespace

void BuildTutorial(Scene& scene) {
    GameObject* host = scene.CreateObject("Tutorial");
    host->tag = "tutorial";
    auto* controller = host->AddComponent<TutorialController>();
    controller->SetEnabled(false);
    auto* phase = host->AddComponent<TutorialStartGame>();
    phase->SetEnabled(false);
    // The boost lesson shares the coach, his tip and the finger with the first match.
    auto* lesson = host->AddComponent<TutorialBoostPhase>();
    lesson->SetEnabled(false);

    Canvas* canvas = UiKit::MakeCanvas(scene, "TutorialCanvas", UiStyle::ORDER_TEXTS + 1);
    GameObject& layer = canvas->gameObject();
    controller->canvas = &layer;

    // The coach at the bottom left: a tracksuit, a head and a cap.
    GameObject* coach = UiKit::Node(layer, "Coach", UiKit::BottomLeft({10.0f, 420.0f}, {150.0f, 230.0f}));
    auto* coachController = coach->AddComponent<CoachController>();
    coachController->animator = coach->AddComponent<Animator>();
    GameObject* figure = UiKit::Node(*coach, "Figure", UiKit::Center({0.0f, 0.0f}, {150.0f, 230.0f}));
    UiKit::Icon(*figure, "Body", UiKit::Bottom({0.0f, 0.0f}, {140.0f, 130.0f}), MenuPictures::SHIRT, Color::FromBytes(30, 120, 70));
    UiKit::Icon(*figure, "Head", UiKit::Bottom({0.0f, 118.0f}, {74.0f, 74.0f}), MenuPictures::HEAD, Color::FromBytes(236, 190, 150));
    UiKit::Panel(*figure, "Cap", UiKit::Bottom({4.0f, 176.0f}, {84.0f, 26.0f}), Color::FromBytes(240, 200, 40), UiPictures::PILL)
        ->raycastTarget = false;
    UiKit::Label(*figure, "Whistle", UiKit::Bottom({0.0f, 60.0f}, {60.0f, 40.0f}), "C", UiStyle::FONT_LARGE, UiStyle::GOLD);
    coachController->figure = figure;
    figure->SetActive(false);
    phase->coachController = coachController;
    lesson->coachController = coachController;

    // The speech bubble beside him, with the tip.
    Image* bubble = UiKit::Panel(layer, "SpeechBubble", UiKit::BottomLeft({150.0f, 560.0f}, {370.0f, 150.0f}), UiStyle::WHITE);
    bubble->raycastTarget = false;
    phase->speechBubble = &bubble->gameObject();
    lesson->speechBubble = &bubble->gameObject();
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
    Image* clicker = UiKit::Icon(*finger, "Clicker", UiKit::Center({0.0f, 40.0f}, {60.0f, 60.0f}), UiPictures::ICON_TARGET);
    clicker->raycastTarget = false;
    Image* hand = UiKit::Icon(*finger, "Hand", UiKit::Center({0.0f, 0.0f}, {96.0f, 96.0f}), UiPictures::ICON_TARGET);
    hand->raycastTarget = false;
    pointer->imagePointer = hand;
    pointer->imageClicker = clicker;
    finger->SetActive(false);
    phase->imageFinger = pointer;
    lesson->finger = pointer;
    layer.SetActive(false);
}

}  // namespace velmora
