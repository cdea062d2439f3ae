// Light: the scene's one directional light (the sun or the floodlights). It shines along
// its object's +z. The renderer uses the first enabled one and ignores the rest.
#pragma once

#include "engine/Component.h"
#include "engine/Color.h"
#include "engine/EngineMath.h"

namespace velmora {

class Scene;

enum class LightType { Directional };

class Light : public Behaviour<Light> {
public:
    LightType type = LightType::Directional;
    Color color{1.0f, 0.96f, 0.88f, 1.0f};
    float intensity = 1.0f;
    bool shadows = true;  // draws the blob shadows under objects that cast them

    // Unit vector the light travels along, in world space.
    Vec3 direction() const;

    static Light* Main(const Scene& scene);
};

}  // namespace velmora
