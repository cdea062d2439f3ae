// Small scenes for the match tests: a central object with the rules engine and a
// level record handed in directly.
#pragma once

#include <vector>

#include "engine/Engine.h"
#include "game/match/GameEngineScript.h"
#include "game/match/LevelController.h"

namespace velmora::test {

// `twoPlayers`: against the stored opponent, as a multiplayer level request makes it.
inline GameEngineScript* MakeRules(Engine& engine, const LevelConfig& cfg, bool twoPlayers = false) {
    Scene& scene = engine.scene();
    GameEngineScript* rules = nullptr;
    {
        Scene::BuildScope scope(scene);
        GameObject* central = scene.CreateObject("GameEngine");
        rules = central->AddComponent<GameEngineScript>();
        rules->levelConfig = cfg;
    }
    if (twoPlayers) rules->SetupPlayers(true);
    return rules;
}

// Records every value an event carried.
template <class T>
struct Recorder {
    std::vector<T> values;
    Subscription sub;
    explicit Recorder(Event<T>& e) : sub(e.Subscribe([this](T v) { values.push_back(v); })) {}
};

struct Counter {
    int count = 0;
    Subscription sub;
    explicit Counter(Event<>& e) : sub(e.Subscribe([this] { ++count; })) {}
};

}  // namespace velmora::test
