// WindController: the match's crosswind along world x. Drawn once per match from the
// level record (or taken from the opponent's recording), brought back within the
// match's bounds at every turn start, grown at the end of every endless round, shown
// on the wind meter, and pushed onto the ball while it flies. The stop-wind boost
// suspends it; the wind propellor halves it for its owner.
#pragma once

#include "engine/Component.h"
#include "engine/EngineMath.h"
#include "engine/Event.h"

namespace velmora {

class ShootoutController;
class WindMeter;

class WindController : public Behaviour<WindController> {
public:
    // Endless mode: the wind grows by half at the end of every round, up to this (towards +x).
    static constexpr float ENDLESS_GROWTH = 1.5f;
    static constexpr float ENDLESS_MAX_WIND = 9.5f;

    Handle<ShootoutController> shootoutController;
    Handle<WindMeter> windMeter;
    float maxChange = 1.5f;
    bool changeWindAfterShot = true;
    bool disableWind = false;
    Vec3 wind{0.0f};  // only x is ever non-zero; positive pushes towards world +x
    float maxWind = 0.0f;
    float minWind = 0.0f;

    WindController() = default;
    // A copy has the settings and the wind; it subscribes on its own when it starts.
    WindController(const WindController& o)
        : Behaviour<WindController>(o),
          shootoutController(o.shootoutController),
          windMeter(o.windMeter),
          maxChange(o.maxChange),
          changeWindAfterShot(o.changeWindAfterShot),
          disableWind(o.disableWind),
          wind(o.wind),
          maxWind(o.maxWind),
          minWind(o.minWind) {}

    void ResetWind();
    void OnResetKickHandler();
    void IncreaseRandom();
    void UpdateWindMeter();
    // Used by the tutorials, whatever the match's bounds.
    void SetWind(float windx);
    void UpdateWind(const Vec3& w);
    // The stop-wind boost starts (or still runs at a turn end) / has run out.
    void StopWind(bool playEffects);
    void RestartWind();

    void Start() override;
    void FixedUpdate() override;

private:
    // The current player owns the wind propellor: the wind does half to them.
    bool propellor() const;
    bool stopWindBoost() const;
    Subscription onStartTurn_;
};

}  // namespace velmora
