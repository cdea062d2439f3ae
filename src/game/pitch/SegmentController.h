// SegmentController: one scoring part of the goal mouth. The first segment a kick
// reaches scores its points times its factor; then every segment is off until the next
// turn start, and with delayed segments the scored one stays away one turn longer.
#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/EngineMath.h"
#include "engine/Event.h"

namespace velmora {

class Animator;
class MeshRenderer;
class TextMesh;

class SegmentController : public Behaviour<SegmentController> {
public:
    static constexpr Vec3 POINT_TEXT_OFFSET{0.0f, 0.0f, 0.5f};

    int segmentFactor = 1;
    int scoreAmount = 4;
    bool delaySpawn = false;
    std::string hitParticleTemplate;
    Handle<Animator> animator;
    Handle<Collider> mcollider;
    std::vector<Handle<MeshRenderer>> renderers;
    // The points the segment pays, shown on it while it is up.
    Handle<TextMesh> valueLabel;
    // Turn starts still to pass before the segment comes back.
    int delay = 0;

    static inline Event<> OnSegmentHit;

    void OnResetSensor();
    void RunHitEffects(const Vec3& positionPoints, const Vec3& positionParticles, int points);
    void RunFadeIn();
    void EnableRenderers(bool enable);
    bool isArmed() const;
    bool isShown() const;

    void Start() override;
    void OnTriggerEnter(Collider& other) override;
    void RemapReferences(const ReferenceMap& map) override;
};

}  // namespace velmora
