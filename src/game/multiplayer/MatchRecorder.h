// MatchRecorder: records the local player's kicks of a multiplayer match. Only what the
// match calls so far; the recording itself arrives with multiplayer.
#pragma once

#include <optional>

#include "engine/EngineMath.h"
#include "game/common/Level.h"
#include "game/common/Singleton.h"

namespace velmora {

class MatchRecorder : public Singleton<MatchRecorder> {
public:
    // The local player's turn number the next record belongs to.
    int turn = 0;

    void StartNew(Level level, int balls, int playerId) {
        (void)level, (void)balls, (void)playerId;
        started_ = true;
    }
    // True while recording: the local player's turns of a multiplayer match.
    bool IsActive() const { return started_ && active_; }
    void SetActive(bool active) { active_ = active; }
    void RecordKick(float directionX, float height, float curve, float kickpower) {
        (void)directionX, (void)height, (void)curve, (void)kickpower;
        ++kicksRecorded;
    }
    void RecordTap(Vec2 position) { (void)position; }
    // The match's wind, the last value wins; kept only when a recording was started.
    void RecordWind(float wind) {
        if (started_) recordedWind = wind;
    }
    float recordedWind = 0.0f;
    // The wind of the opponent's recording being replayed, when there is one.
    std::optional<float> readingWind;
    // Only acts when a recording was started.
    void Commit() {
        if (started_) committed = true;
    }

    // Targets: the replayed opponent's turn reads where its target stood; the local
    // player's turns record it. Nothing is recorded or read until multiplayer lands.
    bool ShouldReadRecording() const { return false; }
    Vec3 GetTargetPosition() const { return Vec3(0.0f); }
    void RecordTargetPosition(const Vec3& position) { (void)position; }

    int kicksRecorded = 0;
    bool committed = false;

private:
    bool started_ = false;
    bool active_ = false;
};

}  // namespace velmora
