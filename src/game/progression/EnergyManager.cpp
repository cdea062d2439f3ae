/*
 * Keeps a pool that refills with time without ticking: _energy is exact at one moment, and
 * energy() adds rate times elapsed seconds on each read. Spending and adding fold that refill into
 * _energy before SaveEnergy stamps a new moment and stores the pair. LoadEnergy does the same from
 * the stored values and runs on creation, start and return to the foreground. OnEnergyChanged
 * tells listeners about spends, fills, additions and rate changes, but not about the refill
 * itself.
 */
#include "game/progression/EnergyManager.h"

#include <algorithm>
#include <cmath>

#include "engine/Scene.h"
#include "game/common/TolvaneLogger.h"
#include "game/common/TolvanePrefs.h"
#include "game/online/SyncService.h"
#include "game/progression/GConfig.h"
#include "game/progression/GameData.h"
#include "game/progression/GameDataCustomize.h"
#include "game/progression/ResourceManager.h"

namespace velmora {

// Two readings of one moment: the local one is what SaveEnergy stores, the UTC one is what
// energy() measures from.
void EnergyManager::SetLastUpdatedNow() {
    lastUpdated = DateTime::Now();
    lastUpdatedUtc_ = DateTime::UtcNow();
}

void EnergyManager::OnSingletonCreate() {
    // Loaded at once, so a box or a video paid out before the first frame adds to the
    // stored pool instead of writing a full one over it. Start loads again with the
    // scene's own rate.
    SetLastUpdatedNow();
    LoadEnergy();
}

void EnergyManager::Start() {
    SetLastUpdatedNow();
    LoadEnergy();
    Listen(GameDataCustomize::OnHatChanged, [this](HatId) { HandleOnHatChanged(); });
}

void EnergyManager::OnApplicationFocus(bool focused) {
    // Nothing is saved on leaving, since each change has already stored its pair; the load on
    // return credits the time away.
    if (!focused) {
        TolvaneLogger::Log("Energy - Application background");
        return;
    }
    TolvaneLogger::Log("Energy - Application foreground");
    LoadEnergy();
}

void EnergyManager::UpdateRate() {
    // Starts from the base rate each time, so repeated calls don't multiply the hat's factor: 0.1
    // becomes 0.15 with the hat, however often this runs.
    _energyInSeconds = energyInSecond;
    if (GameDataCustomize::GetEquippedHat() == HatId::EnergyHat) _energyInSeconds *= ENERGY_HAT_FACTOR;
}

float EnergyManager::energy() const {
    double elapsed = DateTime::UtcNow().SecondsSince(lastUpdatedUtc_);
    // A clock set back gives no negative refill.
    double e = _energy + _energyInSeconds * std::max(0.0, elapsed);
    return static_cast<float>(std::min<double>(e, MAX_ENERGY));
}

int EnergyManager::GetMaxAttempts() const { return static_cast<int>(std::floor(MAX_ENERGY / energyGame)); }

int EnergyManager::GetAttemptsAvailable() const { return static_cast<int>(std::floor(energy() / energyGame)); }

int EnergyManager::GetSecondsUntilFull() const {
    float e = energy();
    if (e >= MAX_ENERGY) return 0;
    // With 40 in the pool and a rate of 0.1, 60 are missing, which gives 600 seconds.
    return static_cast<int>(std::lround((MAX_ENERGY - e) / _energyInSeconds));
}

int EnergyManager::GetSecondsToNextLife() const {
    float e = energy();
    if (e >= MAX_ENERGY) return 0;
    // The next multiple of energyGame above e: at 50 with a cost of 21, two starts are covered,
    // the next comes at 63, and the missing 13 take 130 seconds at 0.1.
    float next = energyGame * (std::floor(e / energyGame) + 1.0f);
    return static_cast<int>(std::lround((next - e) / _energyInSeconds));
}

void EnergyManager::LoadEnergy() {
    // Must come first, because the credit below is computed with this rate.
    UpdateRate();
    _energy = GameData::GetEnergy();
    if (TolvanePrefs::HasKey(GameData::KEY_ENERGY_TS)) {
        bool failed = false;
        DateTime saved = GameData::GetEnergyTs(&failed).ToUniversalTime();
        DateTime now = DateTime::UtcNow();
        if (failed) {
            TolvaneLogger::Warning("ERROR PARSING SAVED ENERGY TIMESTAMP FORMAT");
            // An unreadable timestamp credits no time, and the stored pool stays as it is.
            saved = now;
        }
        double elapsed = std::max(0.0, now.SecondsSince(saved));
        // A stored 40 and 120 seconds at 0.1 give 52.
        _energy = static_cast<float>(std::min<double>(MAX_ENERGY, _energy + _energyInSeconds * elapsed));
    }
    SaveEnergy();
}

void EnergyManager::SaveEnergy() {
    // Moves the reference moment to now, so _energy must already include the refill up to now;
    // whatever wasn't folded in is lost.
    SetLastUpdatedNow();
    GameData::SetEnergy(_energy);
    GameData::SetEnergyTs(lastUpdated);
    GameData::Flush();
}

void EnergyManager::ConsumeEnergyGame() {
    // Doesn't check the pool; the caller needs IsEnoughEnergyForGame() to hold first.
    _energy = energy() - energyGame;
    SaveEnergy();
    OnEnergyChanged.Invoke(-energyGame);
}

void EnergyManager::FillEnergy() {
    // Read before _energy is overwritten, so the event carries the real gain: 63 for a pool at 37.
    float before = energy();
    _energy = MAX_ENERGY;
    SaveEnergy();
    OnEnergyChanged.Invoke(MAX_ENERGY - before);
}

bool EnergyManager::BuyFill() {
    const int price = GConfig::Get().priceFillEnergy;
    ResourceManager& wallet = ResourceManager::instance();
    if (wallet.GetGoldBalls() < price) return false;
    {
        // The inner block ends the group before the sync is requested.
        TolvanePrefs::SaveGroup oneSave;
        wallet.ConsumeGoldBalls(price);
        FillEnergy();
    }
    if (SyncService* sync = SyncService::instance()) sync->RequestSync(true);
    return true;
}

void EnergyManager::AddEnergy(float amount, float delayCallback) {
    _energy = std::min(energy() + amount, MAX_ENERGY);
    // The pool is raised and stored at once; a delay holds back just the event.
    SaveEnergy();
    if (delayCallback > 0.0f) {
        StartRoutine(DoEnergyChanged(amount, delayCallback));
    } else {
        OnEnergyChanged.Invoke(amount);
    }
}

EnergyManager& EnergyManager::Ensure(Scene& scene) { return EnsurePersistent(scene, "EnergyManager"); }

Routine EnergyManager::DoEnergyChanged(float amount, float delay) {
    co_await WaitForSeconds{delay};
    OnEnergyChanged.Invoke(amount);
}

void EnergyManager::HandleOnHatChanged() {
    // The new rate counts from lastUpdated on: bank nothing, just change the rate.
    UpdateRate();
    OnEnergyChanged.Invoke(0.0f);
}

}  // namespace velmora
