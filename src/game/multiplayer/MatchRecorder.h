// MatchRecorder: records the local player's kicks of a multiplayer match. Only what the
// match calls so far; the recording itself arrives with multiplayer.
#pragma once

#include <optional>
#include <vector>

#include "engine/EngineMath.h"
#include "game/common/Level.h"
#include "game/common/Singleton.h"
#include "game/common/BoostType.h"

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

    // Boosts by the turn they started in: the local player's, recorded while recording;
    // the replayed opponent's, read from their recording.
    struct BoostRecord {
        BoostType type = BoostType::KBoostStopWind;
        int turn = 0;
    };
    std::vector<BoostRecord> recordedBoosts;
    std::vector<BoostRecord> readingBoosts;
    void RecordBoost(BoostType type) {
        if (IsActive()) recordedBoosts.push_back({type, turn});
    }
    // The first boost of the opponent's recording that started in the current turn.
    std::optional<BoostType> GetNextBoost() const {
        for (const BoostRecord& b : readingBoosts)
            if (b.turn == turn) return b.type;
        return std::nullopt;
    }

    int kicksRecorded = 0;
    bool committed = false;

private:
    bool started_ = false;
    bool active_ = false;
};

}  // namespace velmora
