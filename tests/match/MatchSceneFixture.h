// A headless level scene: the pitch with the match objects on it, for the turn-cycle tests.
#pragma once

#include "engine/Engine.h"
#include "game/boosts/BoostEngine.h"
#include "game/kick/BallController.h"
#include "game/match/GameEngineScript.h"
#include "game/match/PlayerController.h"
#include "game/match/ShootoutController.h"
#include "game/match/UIManager.h"
#include "engine/Rigidbody.h"
#include "game/kick/SpinController.h"
#include "game/scenes/MatchObjects.h"
#include "game/scenes/Pitch.h"

namespace velmora::test {

struct MatchScene {
    Engine engine;
    GameObject* central = nullptr;
    GameEngineScript* rules = nullptr;
    ShootoutController* shot = nullptr;
    UIManager* ui = nullptr;

    // `twoPlayers`: a multiplayer level request, against the stored opponent.
    explicit MatchScene(const LevelConfig& cfg, bool twoPlayers = false) {
        MatchObjectsDef def;
        def.record = cfg;
        def.request.multiplayer = twoPlayers;
        {
            Scene::BuildScope scope(engine.scene());
            BuildPitch(engine.scene());
        }
        central = BuildMatchObjects(engine.scene(), def);
        rules = central->GetComponent<GameEngineScript>();
        shot = central->GetComponent<ShootoutController>();
        ui = UIManager::instance();
        engine.RunFrames(1);
    }
    double now() const { return engine.time().time(); }
    BallController* ball() const { return PlayerController::instance()->GetBall(); }
    GameObject* spot() const { return shot->shootPosition.Get(); }
    BoostEngine* boosts() const { return central->GetComponent<BoostEngine>(); }
    Rigidbody* body() const { return ball()->body(); }
    SpinController* curl() const { return ball()->GetComponent<SpinController>(); }
    // The impulse the ball got, read in the frame of the kick before physics moves it.
    Vec3 Momentum() const { return body()->velocity() * body()->mass(); }

    bool WaitForSwipes(float maxSeconds = 10.0f) {
        return engine.RunUntil([&] { return shot->GetTouchState() == TouchState::DetectSwipes; }, maxSeconds);
    }
    // Presses the start dialog's play control and waits for the first turn.
    bool Start() {
        shot->OnStartGame();
        return WaitForSwipes();
    }
    // One straight kick, then waits for the next turn or the end of the match.
    bool KickAndWait(float dx = 0.0f, float h = 0.2f, float c = 0.0f) {
        shot->SwipeEnd(dx, h, c, shot->kickPower());
        return engine.RunUntil(
            [&] { return shot->GetTouchState() == TouchState::DetectSwipes || shot->GetAIState() == -1; }, 20.0f);
    }
};

}  // namespace velmora::test
