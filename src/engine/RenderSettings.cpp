/*
 * Picks the first enabled settings component the scene search returns, or null when none is
 * enabled.
 */
#include "engine/RenderSettings.h"

#include "engine/Scene.h"

namespace velmora {

const RenderSettings* RenderSettings::Find(const Scene& scene) {
    for (RenderSettings* r : scene.FindObjectsOfType<RenderSettings>())
        if (r->enabled()) return r;
    return nullptr;
}

}  // namespace velmora
