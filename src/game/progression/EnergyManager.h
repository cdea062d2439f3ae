// EnergyManager: the energy pool that single-player level starts draw on. Energy refills
// continuously with wall-clock time, also while the game is closed: every change stores
// the pair ("energy", "energy_ts") and the next load credits the time since.
#pragma once

#include "engine/Event.h"
#include "engine/Routine.h"
#include "game/common/DateTime.h"
#include "game/common/Singleton.h"

namespace velmora {

class Scene;

class EnergyManager : public Singleton<EnergyManager> {
public:
    static constexpr float MAX_ENERGY = 100.0f;
    // The energy hat speeds the refill up by half.
    static constexpr float ENERGY_HAT_FACTOR = 1.5f;

    // Base refill rate (energy per second) and the cost of one level start.
    float energyInSecond = 0.1f;
    float energyGame = 21.0f;

    // The energy now: what was exact at lastUpdated plus the refill since, capped at 100.
    // Elapsed time is measured between instants, not wall-clock readings.
    float energy() const;
    bool IsEnoughEnergyForGame() const { return energy() >= energyGame; }
    bool IsFull() const { return energy() >= MAX_ENERGY; }
    int GetMaxAttempts() const;
    int GetAttemptsAvailable() const;
    int GetSecondsUntilFull() const;
    // Seconds until the next whole level start becomes available; 0 when full.
    int GetSecondsToNextLife() const;
    float GetEnergyInSecond() const { return _energyInSeconds; }

    void ConsumeEnergyGame();
    void FillEnergy();
    // The energy shop's fill: false (nothing changes) when the player holds fewer gold balls
    // than the tuning's priceFillEnergy; otherwise the balls are paid and the pool filled
    // in one save, and an immediate cloud sync is requested.
    bool BuyFill();
    // Caps at 100; OnEnergyChanged(amount) follows after `delayCallback` seconds of game time.
    void AddEnergy(float amount, float delayCallback = 0.0f);

    // Reads the stored pool and credits the refill since it was saved (start, and when the
    // application regains focus).
    void LoadEnergy();

    // A persistent pool for the run: the existing one, or a new one in `scene`.
    static EnergyManager& Ensure(Scene& scene);

    // The moment _energy is exact for, on the local clock.
    DateTime lastUpdated;

    // The signed change of the pool (0 when only the rate changed).
    static inline Event<float> OnEnergyChanged;

    void Start() override;
    void OnApplicationFocus(bool focused) override;

protected:
    void OnSingletonCreate() override;

private:
    void UpdateRate();
    void SaveEnergy();
    void HandleOnHatChanged();
    Routine DoEnergyChanged(float amount, float delay);

    // lastUpdated as an instant: refill counts the time that passed, so a change of zone or
    // of daylight saving neither gives nor takes energy.
    DateTime lastUpdatedUtc_;
    void SetLastUpdatedNow();
    float _energy = MAX_ENERGY;
    float _energyInSeconds = 0.1f;
};

}  // namespace velmora
