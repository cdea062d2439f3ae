// A headless level scene with just the rules engine, the boost engine and the shot
// controller on the central object, so pitch objects can be driven turn by turn.
#pragma once

#include <string>

#include "engine/BoxCollider.h"
#include "engine/Engine.h"
#include "engine/PrefsStore.h"
#include "engine/Random.h"
#include "engine/Rigidbody.h"
#include "engine/SphereCollider.h"
#include "game/boosts/BoostEngine.h"
#include "game/match/GameEngineScript.h"
#include "game/match/ShootoutController.h"

namespace velmora::test {

struct PitchScene {
    // A player who has never played: nothing unlocked, nothing introduced.
    PrefsStore store;
    ScopedPrefs scopedPrefs{store};
    Engine engine;
    GameObject* central = nullptr;
    GameEngineScript* rules = nullptr;
    BoostEngine* boosts = nullptr;
    ShootoutController* shot = nullptr;

    explicit PitchScene(const LevelConfig& cfg = LevelConfig{}) {
        Scene& s = engine.scene();
        central = s.CreateObject("GameEngine");
        rules = central->AddComponent<GameEngineScript>();
        rules->levelConfig = cfg;
        rules->SetupPlayers(false);
        boosts = central->AddComponent<BoostEngine>();
        shot = central->AddComponent<ShootoutController>();
    }
    Scene& scene() { return engine.scene(); }
    GameEngineScript::Player& player() { return rules->player(); }

    GameObject* Make(const char* templatePath, const Vec3& at = Vec3(0.0f)) {
        return scene().Instantiate(templatePath, at);
    }
    // One frame, so new objects have had their first frame.
    void Frame(int n = 1) { engine.RunFrames(n); }
    void Run(float seconds) { engine.RunFrames(static_cast<int>(seconds * 60.0f + 0.5f)); }

    // The turn cycle as the shot controller drives it (the first turn has no OnStartTurn).
    void StartTurn() {
        rules->StartTurn();
        if (rules->turn() > 0) ShootoutController::OnStartTurn.Invoke();
    }
    void Kick(float directionX, float height) { ShootoutController::OnStartKick.Invoke(directionX, height); }
    void EndTurn() {
        rules->EndTurn();
        ShootoutController::OnEndTurn.Invoke();
    }
    void NextTurn() {
        EndTurn();
        StartTurn();
    }
    // The boost runs its full count from now, as if used before this turn's kick.
    void UseBoost(BoostType kind) { boosts->StartBoost(kind, boosts->GetMaxBoostTurns(kind)); }
    void StopBoosts() { boosts->remainingBoostTurnsPl1 = {}; }

    // A ball of real size, tagged as the game tags it.
    GameObject* Ball(const Vec3& at, const Vec3& velocity = Vec3(0.0f), bool gravity = true) {
        GameObject* b = scene().CreateObject("Ball");
        b->tag = "ball";
        b->transform().localPosition = at;
        b->AddComponent<SphereCollider>(0.11f);
        auto* rb = b->AddComponent<Rigidbody>();
        rb->SetMass(0.75f);
        rb->SetUseGravity(gravity);
        rb->SetContinuousCollision(true);
        rb->SetVelocity(velocity);
        return b;
    }
    GameObject* Ground() {
        GameObject* g = scene().CreateObject("Ground");
        g->tag = "ground";
        g->transform().localPosition = Vec3(0.0f, -0.5f, 0.0f);
        g->AddComponent<BoxCollider>(Vec3(200.0f, 1.0f, 200.0f));
        return g;
    }
};

// Answers every integer draw with a value the test picks, and float draws with their low end.
class FixedRandom : public IRandomSource {
public:
    int value = 0;
    int Range(int lo, int hi) override { return hi <= lo ? lo : std::min(std::max(value, lo), hi - 1); }
    float Range(float lo, float) override { return lo; }
};

}  // namespace velmora::test
