/*
 * Holds the match's wind and applies it to the kicked ball. Start fixes the bounds from the
 * level's settings, ResetWind takes the value from them or from a recorded match, and the start of
 * a turn may alter it. The full strength stays in wind; the propellor's halving is applied
 * separately for the meter and sound and for the force. Stopping the wind leaves the stored value
 * alone, so a restart can show it again.
 */
#include "game/wind/WindController.h"

#include <algorithm>
#include <string>

#include "engine/Random.h"
#include "game/audio/AudioManagerLevels.h"
#include "game/boosts/BoostEngine.h"
#include "game/common/NumberText.h"
#include "game/common/TolvaneLogger.h"
#include "game/kick/BallController.h"
#include "game/match/GameEngineScript.h"
#include "game/match/PlayerController.h"
#include "game/match/ShootPositionController.h"
#include "game/match/ShootoutController.h"
#include "game/multiplayer/MatchRecorder.h"
#include "game/wind/WindMeter.h"

namespace velmora {
namespace {

AudioManagerLevels* Audio() { return AudioManagerLevels::instance(); }

// Floats the way the game's logs write them: 3, -3, 1.5 (and a calm -0 as 0).
std::string Num(float v) {
    // Negative zero compares equal to zero, so this assignment replaces it and drops the sign.
    if (v == 0.0f) v = 0.0f;
    return ShortestText(v);
}

}  // namespace

void WindController::Start() {
    if (AudioManagerLevels* a = Audio()) a->PlayWindAudio();
    Listen(BoostEngine::OnStopWind, this, &WindController::StopWind);
    Listen(BoostEngine::OnRestartWind, this, &WindController::RestartWind);

    const GameEngineScript* rules = GameEngineScript::instance();
    LevelConfig::WindDirection side = LevelConfig::WindDirection::Unrestricted;
    float h = 0.0f;
    if (rules) {
        // Half the level's maximum is the strength used: a windMax of 6 gives 3 or -3. Without
        // rules h stays 0 and the match is calm.
        h = rules->GetLevelConfig().windMax * 0.5f;
        side = rules->GetLevelConfig().windDirection;
    }
    const char* logged = "ConstantRight";
    switch (side) {
        case LevelConfig::WindDirection::Unrestricted: {
            // One side per match, even odds. The log names the side drawn, even for a
            // calm level where both sides are 0.
            bool right = Random::Range(0, 2) == 0;
            minWind = maxWind = right ? h : -h;
            logged = right ? "ConstantRight" : "ConstantLeft";
            break;
        }
        case LevelConfig::WindDirection::OnlyFromLeft:
        case LevelConfig::WindDirection::ConstantLeft:
            minWind = maxWind = -h;
            logged = "ConstantLeft";
            break;
        case LevelConfig::WindDirection::OnlyFromRight:
        case LevelConfig::WindDirection::ConstantRight:
            minWind = maxWind = h;
            logged = "ConstantRight";
            break;
    }
    TolvaneLogger::Log("WIND : " + Num(minWind) + " - " + Num(maxWind) + "  " + logged);
    // Has to follow the switch, since it draws the value from the bounds set there.
    ResetWind();
    onStartTurn_ = ShootoutController::OnStartTurn.Subscribe(this, &WindController::OnResetKickHandler);
}

void WindController::ResetWind() {
    if (disableWind) return;
    float value = Random::Range(minWind, maxWind);
    const GameEngineScript* rules = GameEngineScript::instance();
    MatchRecorder* recorder = MatchRecorder::instance();
    if (rules && rules->isMultiplayer() && recorder && recorder->readingWind) {
        // The opponent played this match in their wind: so does the player, for one turn.
        value = *recorder->readingWind;
        if (value == 0.0f) TolvaneLogger::Warning("Multiplayer wind is 0");
    }
    wind = Vec3(value, 0.0f, 0.0f);
    UpdateWindMeter();
    // Records the value in force, including one taken over from the opponent, and before any
    // halving by the propellor.
    if (recorder) recorder->RecordWind(wind.x);
}

void WindController::OnResetKickHandler() {
    const GameEngineScript* rules = GameEngineScript::instance();
    ShootoutController* shot = shootoutController.Get();
    ShootPositionController* spot = shot ? shot->shootposController.Get() : nullptr;
    if (rules && rules->isEndless() && spot && spot->IsRoundOver()) {
        TolvaneLogger::Log("WIND - double in endless mode");
        // Capped towards +x only: a wind from the other side grows without a bound.
        wind.x = std::min(wind.x * ENDLESS_GROWTH, ENDLESS_MAX_WIND);
    }
    // The endless growth above comes before this check, so it also builds up while the wind is
    // switched off; the meter and sound are just not refreshed.
    if (disableWind || stopWindBoost()) return;
    IncreaseRandom();
    UpdateWindMeter();
}

void WindController::IncreaseRandom() {
    if (changeWindAfterShot) {
        wind.x += Random::Range(-maxChange, maxChange);
        // The bounds are one value in every level, so this brings the match's wind back.
        wind.x = std::clamp(wind.x, minWind, maxWind);
    }
    UpdateWindMeter();
}

void WindController::UpdateWindMeter() {
    // Must halve under the same condition as FixedUpdate, or the meter would show a different wind
    // from the one that moves the ball.
    float w = propellor() ? wind.x * 0.5f : wind.x;
    if (WindMeter* m = windMeter.Get()) m->UpdateWind(w);
    if (AudioManagerLevels* a = Audio()) a->ChangeWindVol(w);
}

void WindController::SetWind(float windx) {
    wind = Vec3(windx, 0.0f, 0.0f);
    UpdateWindMeter();
    if (MatchRecorder* r = MatchRecorder::instance()) r->RecordWind(windx);
}

// Unlike SetWind this records nothing, and it takes the y and z parts too, which FixedUpdate
// passes on to the ball unhalved.
void WindController::UpdateWind(const Vec3& w) {
    wind = w;
    UpdateWindMeter();
}

// Silences the wind and clears the meter but does not end the force; FixedUpdate does that by
// asking stopWindBoost().
void WindController::StopWind(bool playEffects) {
    if (WindMeter* m = windMeter.Get()) {
        m->UpdateWind(0.0f);
        if (playEffects)
            m->BlowUp();
        else
            m->SetDisabled();
    }
    if (AudioManagerLevels* a = Audio()) a->StopWindSnd();
}

void WindController::RestartWind() {
    if (disableWind) return;
    if (AudioManagerLevels* a = Audio()) a->PlayWindAudio();
    UpdateWindMeter();
}

void WindController::FixedUpdate() {
    // The force is added on each physics step while a shot is under way, and a missing shootout,
    // shooter or ball simply means no push.
    if (disableWind || stopWindBoost()) return;
    ShootoutController* shot = shootoutController.Get();
    if (!shot || !shot->isShooting) return;
    PlayerController* players = shot->shooter.Get();
    BallController* ball = players ? players->GetBall() : nullptr;
    // Only the kicked ball: the copies of a multiball split fly without wind.
    if (ball) ball->AddForce(Vec3(propellor() ? wind.x * 0.5f : wind.x, wind.y, wind.z));
}

bool WindController::propellor() const {
    const GameEngineScript* rules = GameEngineScript::instance();
    // The count is checked first, so player() is not asked for when there are no players.
    return rules && rules->playerCount() > 0 && rules->player().hasWindPropellor;
}

bool WindController::stopWindBoost() const {
    const GameEngineScript* rules = GameEngineScript::instance();
    const BoostEngine* boosts = rules ? rules->boostEngine() : nullptr;
    return boosts && boosts->IsUsingBoost(BoostType::KBoostStopWind);
}

}  // namespace velmora
