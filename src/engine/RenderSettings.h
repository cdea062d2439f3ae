// RenderSettings: the scene-wide look — ambient light, the sky's gradient (drawn behind
// cameras that clear to the skybox) and distance fog. One per scene; the renderer uses
// the first enabled one, or these defaults (a clear day) when there is none.
#pragma once

#include "engine/Component.h"
#include "engine/Color.h"
#include "engine/EngineMath.h"

namespace velmora {

class Scene;

class RenderSettings : public Behaviour<RenderSettings> {
public:
    Color ambientLight{0.45f, 0.47f, 0.52f, 1.0f};
    Color skyTopColor{0.25f, 0.50f, 0.85f, 1.0f};
    Color skyHorizonColor{0.72f, 0.84f, 0.95f, 1.0f};
    Color skyGroundColor{0.30f, 0.32f, 0.30f, 1.0f};
    bool fog = false;
    Color fogColor{0.70f, 0.78f, 0.86f, 1.0f};
    float fogStartDistance = 60.0f;
    float fogEndDistance = 250.0f;

    static const RenderSettings* Find(const Scene& scene);
};

}  // namespace velmora
