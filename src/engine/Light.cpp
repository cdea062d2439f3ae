/*
 * Finds the scene's main light, the first enabled one or null, and a light's travel direction.
 */
#include "engine/Light.h"

#include "engine/Scene.h"

namespace velmora {

Vec3 Light::direction() const { return glm::normalize(transform().forward()); }

Light* Light::Main(const Scene& scene) {
    for (Light* l : scene.FindObjectsOfType<Light>())
        if (l->enabled()) return l;
    return nullptr;
}

}  // namespace velmora
