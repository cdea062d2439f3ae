/*
 * Runs the boosts as counts of turns left, one array per player, with activePlayer choosing the
 * array that most calls read and write. A start writes the count first and then raises the event
 * that switches the effect on. Reset closes a turn: it lowers the counts and switches off what has
 * run out, so it must run while activePlayer still names the player who kicked.
 */
#include "game/boosts/BoostEngine.h"

#include <algorithm>

#include "engine/Random.h"
#include "game/audio/AudioManagerLevels.h"
#include "game/boosts/BoostShopDialog.h"
#include "game/multiplayer/MatchRecorder.h"
#include "game/progression/GConfig.h"
#include "game/progression/GameData.h"

namespace velmora {

bool BoostEngine::Valid(BoostType type) {
    int v = static_cast<int>(type);
    // Guards the arrays, which have five places: boost values 1 to 5 are valid, and the getters
    // answer 0 for anything else.
    return v >= 1 && v <= BOOST_KINDS;
}

std::array<int, BoostEngine::BOOST_KINDS>& BoostEngine::Turns() {
    return activePlayer == 2 ? remainingBoostTurnsPl2 : remainingBoostTurnsPl1;
}
const std::array<int, BoostEngine::BOOST_KINDS>& BoostEngine::Turns() const {
    return activePlayer == 2 ? remainingBoostTurnsPl2 : remainingBoostTurnsPl1;
}

int BoostEngine::GetTurnsLeft(BoostType type) const { return Valid(type) ? Turns()[BoostIndex(type)] : 0; }

int BoostEngine::GetBoostTurnsLeftPlayer1(BoostType type) const {
    return Valid(type) ? remainingBoostTurnsPl1[BoostIndex(type)] : 0;
}

int BoostEngine::GetMaxBoostTurns(BoostType type) const { return Valid(type) ? turnsBoosts[BoostIndex(type)] : 0; }

void BoostEngine::StartBoost(BoostType type, int turns) {
    if (Valid(type)) Turns()[BoostIndex(type)] = turns;
}

void BoostEngine::ReduceBoostTurn(BoostType type) {
    if (!Valid(type)) return;
    int& t = Turns()[BoostIndex(type)];
    // Stops at 0, so Reset can lower every boost without asking which ones run.
    t = std::max(0, t - 1);
}

void BoostEngine::UseBoost(BoostType type) {
    GameData::SetBoost(type, GameData::GetBoosts(type) - 1);
    // Spent stock is saved at once, as every other change of it is.
    GameData::Flush();
    DoActivateBoost(type, GetMaxBoostTurns(type));
    // Raised after the turns are set, so a listener that asks IsUsingBoost already sees the boost
    // running.
    OnUseBoost.Invoke(type);
    if (MatchRecorder* rec = MatchRecorder::instance()) rec->RecordBoost(type);
}

void BoostEngine::DoActivateBoost(BoostType type, int turns) {
    // A boost still running starts its count again; turns never add up.
    StartBoost(type, turns);
    if (AudioManagerLevels* a = AudioManagerLevels::instance()) a->SndUseBoost();
    switch (type) {
        case BoostType::KBoostStopWind: OnStopWind.Invoke(true); break;
        case BoostType::KBoostPowerShot: OnEnableFire.Invoke(true); break;
        case BoostType::KBoostMultiball: OnEnableMultiball.Invoke(true, true); break;
        case BoostType::KBoostGiantball: OnEnableGrowBall.Invoke(true); break;
        default: break;  // freeze acts at the turn starts
    }
}

void BoostEngine::UpdateBoostsState() {
    OnEnableFire.Invoke(IsUsingBoost(BoostType::KBoostPowerShot));
    if (IsUsingBoost(BoostType::KBoostStopWind))
        OnStopWind.Invoke(false);
    else
        OnRestartWind.Invoke();
}

void BoostEngine::Reset() {
    for (BoostType t : ALL_BOOSTS) ReduceBoostTurn(t);
    UpdateBoostsState();
    if (!IsUsingBoost(BoostType::KBoostStopWind)) OnRestartWind.Invoke();
    if (!IsUsingBoost(BoostType::KBoostPowerShot)) OnEnableFire.Invoke(false);
    // UpdateBoostsState does not touch the multiball or the giant ball, so they are switched off
    // here once their count reaches 0.
    if (!IsUsingBoost(BoostType::KBoostMultiball)) OnEnableMultiball.Invoke(false, true);
    if (!IsUsingBoost(BoostType::KBoostGiantball)) OnEnableGrowBall.Invoke(false);
    alreadyBoostedOnTurn = false;
}

BoostType BoostEngine::GetRandomBoostForLevel() const {
    std::vector<BoostType> list;
    for (BoostType t : ALL_BOOSTS)
        if (!GameData::IsBoostLocked(t)) list.push_back(t);
    for (BoostType excluded : excludedBoosts)
        if (auto it = std::find(list.begin(), list.end(), excluded); it != list.end()) list.erase(it);
    // Leaves before the random pick, which needs at least one entry; stop wind is returned here
    // even if it is locked or excluded.
    if (list.empty()) return BoostType::KBoostStopWind;
    return list[static_cast<size_t>(Random::Range(0, static_cast<int>(list.size())))];
}

void BoostEngine::HandleOnHatTrick(int count) {
    if (alreadyBoostedOnTurn || count != HAT_TRICK_COUNT) return;
    // Set for either player and cleared only by Reset, so a turn gives at most one hat trick
    // boost.
    alreadyBoostedOnTurn = true;
    MatchRecorder* rec = MatchRecorder::instance();
    if (activePlayer != 2) {
        BoostType type = GetRandomBoostForLevel();
        // One turn more than a used boost: the turn of the hat trick is already under way.
        DoActivateBoost(type, GetMaxBoostTurns(type) + 1);
        OnUseBoost.Invoke(type);
        if (rec) rec->RecordBoost(type);
        return;
    }
    if (!rec) return;
    // The opponent's boost comes from the recorder instead of a random pick. It is neither
    // announced through OnUseBoost nor recorded again.
    if (std::optional<BoostType> recorded = rec->GetNextBoost())
        DoActivateBoost(*recorded, GetMaxBoostTurns(*recorded) + 1);
}

bool BoostEngine::IsBoostToUnlock(Level level, BoostType& type) {
    // The order matters: the level check runs first and sets type, which the lock check then
    // reads.
    return GConfig::Get().IsBoostUnlockedInLevel(level, type) && GameData::IsBoostLocked(type);
}

// Goes through AddFreeBoosts so that OnBought is raised too, on which BoostPanel gives the boost
// its button.
void BoostEngine::ClaimUnlock(BoostType type) { BoostShopDialog::AddFreeBoosts(type, UNLOCK_STOCK); }

}  // namespace velmora
