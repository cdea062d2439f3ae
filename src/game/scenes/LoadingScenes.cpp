// The loading scenes: "GameLoading" (the start-up scene the game opens on) and
// "LoadingWorld1".."LoadingWorld3" (shown while a world's level scene is built). Both are
// a full-screen picture, the game's name, a bouncing ball and a random tip.
#include "engine/Animator.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "game/common/LevelRequest.h"
#include "game/localization/TextLocalizer.h"
#include "game/progression/GameInitializer.h"
#include "game/ui/LoadingScreen.h"
#include "game/ui/MenuPictures.h"
#include "game/ui/RunObjects.h"
#include "game/uikit/TextWrap.h"
#include "game/uikit/UiAnimations.h"
#include "game/uikit/UiKit.h"
#include "game/uikit/UiPictures.h"
#include "game/scenes/MenuBuild.h"

namespace velmora {
namespace {

// Builds the screen shared by the start-up and world loading scenes and returns its LoadingScreen
// with just the tip wired. The caller must still set kind, and then the preload list or the
// request, before the scene is complete.
LoadingScreen* BuildLoadingScreen(Scene& scene, const char* background) {
    Canvas* canvas = UiKit::MakeCanvas(scene, "LoadingCanvas", UiStyle::ORDER_HUD);
    GameObject& root = canvas->gameObject();
    Image* bg = UiKit::Panel(root, "Background", {{0.5f, 0.5f}, {0.0f, 0.0f}, {540.0f, 960.0f}, {0.5f, 0.5f}},
                             UiStyle::WHITE, background);
    bg->type = Image::Type::Simple;
    MenuBuild::StretchOver(*bg);
    MenuBuild::Logo(root, UiKit::Top({0.0f, -190.0f}, {500.0f, 200.0f}));

    Image* ball = UiKit::Icon(root, "Ball", UiKit::Center({0.0f, -120.0f}, {72.0f, 72.0f}), UiPictures::ICON_BALL);
    // Animate hands back the animator, so the flag can be raised in the same statement; nothing in
    // this builder lowers it again.
    UiKit::Animate(ball->gameObject(), UiAnimations::ATTENTION, true)->SetBool(UiAnimations::ATTENTION_ON, true);
    UiKit::KeyLabel(root, "Loading", UiKit::Center({0.0f, -190.0f}, {400.0f, 40.0f}), "Loading.Loading",
                    UiStyle::FONT_BODY, UiStyle::TEXT_SOFT);

    Image* tipPanel = UiKit::Panel(root, "TipPanel", UiKit::Bottom({0.0f, 70.0f}, {480.0f, 130.0f}), UiStyle::PANEL);
    Text* tip = UiKit::Label(tipPanel->gameObject(), "Tip", UiKit::Center({0.0f, 0.0f}, {440.0f, 110.0f}), "",
                             UiStyle::FONT_SMALL);
    auto* localizer = tip->gameObject().AddComponent<TextLocalizer>();
    tip->gameObject().AddComponent<TextWrap>();
    // The label is created empty because its text comes from this key. The first tip is a starting
    // value; the localizer goes to the LoadingScreen below, which can then put another key in its
    // place.
    localizer->key = LoadingScreen::TIPS[0];

    auto* screen = scene.CreateObject("LoadingScreen")->AddComponent<LoadingScreen>();
    screen->tip = localizer;
    return screen;
}

void BuildGameLoading(Scene& scene) {
    RunObjects::Ensure(scene);
    // The first-run defaults and the starting wallet, once per install.
    scene.CreateObject("GameInitializer")->AddComponent<GameInitializer>();
    LoadingScreen* screen = BuildLoadingScreen(scene, MenuPictures::BG_MAIN);
    screen->kind = LoadingScreen::Kind::Startup;
    // Every level scene carries the coached first match: a new player starts with it.
    screen->tutorialAvailable = true;
    // The list takes loaded pictures rather than names, so the world backgrounds are requested
    // while this scene is being built.
    for (const char* picture : MenuPictures::WORLD_BACKGROUNDS) screen->preload.push_back(UiPictures::Picture(picture));
}

// world counts from 0 and indexes WORLD_BACKGROUNDS without a check, so it has to stay within that
// table.
void BuildLoadingWorld(Scene& scene, int world) {
    RunObjects::Ensure(scene);
    LoadingScreen* screen = BuildLoadingScreen(scene, MenuPictures::WORLD_BACKGROUNDS[world]);
    screen->kind = LoadingScreen::Kind::World;
    // The first level of the world is the fallback. A LevelRequest passed with the scene load then
    // replaces the whole request, level included, so this line must stay ahead of that copy.
    screen->request.level = Level(world, 0);
    if (const LevelRequest* request = scene.setup<LevelRequest>()) screen->request = *request;
}

}  // namespace

VELMORA_SCENE("GameLoading", BuildGameLoading);
// Scene names count from 1 and world indices from 0: "LoadingWorld1" builds world 0.
VELMORA_SCENE("LoadingWorld1", [](Scene& s) { BuildLoadingWorld(s, 0); });
VELMORA_SCENE("LoadingWorld2", [](Scene& s) { BuildLoadingWorld(s, 1); });
VELMORA_SCENE("LoadingWorld3", [](Scene& s) { BuildLoadingWorld(s, 2); });

}  // namespace velmora
