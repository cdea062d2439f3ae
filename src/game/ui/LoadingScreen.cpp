/*
 * Shows a random tip, works out the next scene and loads it from a routine. Start calls
 * Destination while the request is still as it was handed over, then adjusts that request, and
 * DoLoad reads it when it finally loads. Pictures in preload delay the load by one frame apiece.
 */
#include "game/ui/LoadingScreen.h"

#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "game/audio/AudioManagerMusic.h"
#include "game/common/LevelRequest.h"
#include "game/common/SceneFlow.h"
#include "game/common/TolvaneLogger.h"
#include "game/localization/TextLocalizer.h"
#include "game/progression/GameData.h"

namespace velmora {

const char* LoadingScreen::RandomTip() { return TIPS[static_cast<size_t>(Random::Range(0, static_cast<int>(TIPS.size())))]; }

std::string LoadingScreen::Destination() const {
    if (kind == Kind::World) return request.SceneName();
    if (tutorialAvailable && !GameData::GetIsTutorialComplete()) return LevelRequest::SceneName(Level(0, 0));
    return SceneFlow::MAIN_MENU;
}

void LoadingScreen::Start() {
    shownTip_ = RandomTip();
    if (TextLocalizer* label = tip.Get()) {
        label->key = shownTip_;
        label->Localize();
    }
    std::string destination = Destination();
    // A start-up destination other than the menu can only be the coached level, so the request
    // built here must name the same Level(0, 0) as Destination.
    if (kind == Kind::Startup && destination != SceneFlow::MAIN_MENU) {
        // A new player's first match is the coached one.
        request = LevelRequest{Level(0, 0), false, true};
        AudioManagerMusic::StopMusic();
    } else if (kind == Kind::World) {
        AudioManagerMusic::StopMusic();
        request.runTutorial = false;
    }
    TolvaneLogger::Log("Loading " + destination);
    StartRoutine(DoLoad(std::move(destination)));
}

// The scene name is taken by value because the routine outlives Start; a reference to Start's
// local string would dangle after the first wait.
Routine LoadingScreen::DoLoad(std::string scene) {
    for (const std::string& picture : preload) {
        engine().resources().LoadTexture(picture);
        co_await NextFrame{};
    }
    co_await WaitForEndOfFrame{};
    if (scene == SceneFlow::MAIN_MENU) {
        engine().LoadScene(std::move(scene), MenuStart{});
    } else {
        engine().LoadScene(std::move(scene), request);
    }
}

void LoadingScreen::RemapReferences(const ReferenceMap& map) { map.Remap(tip); }

}  // namespace velmora
