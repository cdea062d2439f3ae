#include "game/ui/LoadingScreen.h"

#include "engine/Engine.h"
#include "engine/Random.h"
#include "game/audio/AudioManagerMusic.h"
#include "game/common/LevelRequest.h"
#include "game/common/SceneFlow.h"
#include "game/common/TolvaneLogger.h"
#include "game/localization/TextLocalizer.h"
#include "game/progression/GameData.h"

namespace velmora {

const char* LoadingScreen::RandomTip() { return TIPS[static_cast<size_t>(Random::Range(0, static_cast<int>(TIPS.size())))]; }

std::string LoadingScreen::Destination() const {
    if (kind == Kind::World) return SceneFlow::LevelSceneName(SceneFlow::next.level.world);
    if (tutorialAvailable && !GameData::GetIsTutorialComplete()) return SceneFlow::LevelSceneName(0);
    return SceneFlow::MAIN_MENU;
}

void LoadingScreen::Start() {
    shownTip_ = RandomTip();
    if (TextLocalizer* label = tip.Get()) {
        label->key = shownTip_;
        label->Localize();
    }
    std::string destination = Destination();
    if (kind == Kind::Startup && destination != SceneFlow::MAIN_MENU) {
        // A new player's first match is the coached one.
        SceneFlow::next = {Level(0, 0), false, true};
        AudioManagerMusic::StopMusic();
    } else if (kind == Kind::World) {
        AudioManagerMusic::StopMusic();
        SceneFlow::next.runTutorial = false;
    }
    TolvaneLogger::Log("Loading " + destination);
    StartRoutine(DoLoad(std::move(destination)));
}

std::any LoadingScreen::HandOverLevel() const {
    if (kind == Kind::Startup && Destination() == SceneFlow::MAIN_MENU) return {};
    return LevelRequest{SceneFlow::next.level, SceneFlow::next.multiplayer, SceneFlow::next.runTutorial};
}

Routine LoadingScreen::DoLoad(std::string scene) {
    co_await WaitForEndOfFrame{};
    engine().LoadScene(std::move(scene), HandOverLevel());
}

void LoadingScreen::RemapReferences(const ReferenceMap& map) { map.Remap(tip); }

}  // namespace velmora
