/*
 * Turns a camera's settings and transform into matrices, maps points between world and screen, and
 * picks which cameras draw. Both screen conversions first scale the normalised rect to pixels and
 * take the aspect from that, not from the whole screen. They share the same widened vertical
 * angle, so a picked ray matches the projected picture.
 */
#include "engine/Camera.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/Scene.h"

namespace velmora {
namespace {

Vec4 ViewportRect(const Camera& c, Vec2 screen) {
    return {c.rect.x * screen.x, c.rect.y * screen.y, c.rect.z * screen.x, c.rect.w * screen.y};
}

}  // namespace

glm::mat4 Camera::ViewMatrix() const {
    const Transform& t = transform();
    // Built from rotation and position alone, so an object's scale can't stretch the view or its
    // depths.
    glm::mat4 world = glm::mat4_cast(t.rotation());
    world[3] = Vec4(t.position(), 1.0f);
    return glm::inverse(world);
}

float Camera::VerticalFieldOfView(float aspect) const {
    // This early return skips the clamp below, so fieldOfView comes back exactly as set.
    if (minHorizontalFieldOfView <= 0.0f || aspect <= 0.0f) return fieldOfView;
    // Half-angle tangents scale with aspect: a 60 degree minimum at aspect 0.5 gives 2 *
    // atan(0.577 / 0.5), about 98 degrees vertical.
    const float fit = 2.0f * std::atan(std::tan(minHorizontalFieldOfView * DEG2RAD * 0.5f) / aspect) * RAD2DEG;
    return std::clamp(std::max(fieldOfView, fit), 1.0f, 170.0f);
}

glm::mat4 Camera::ProjectionMatrix(float aspect) const {
    if (aspect <= 0.0f) aspect = 1.0f;
    if (orthographic) {
        float h = orthographicSize, w = orthographicSize * aspect;
        return glm::orthoLH_NO(-w, w, -h, h, nearClipPlane, farClipPlane);
    }
    return glm::perspectiveLH_NO(VerticalFieldOfView(aspect) * DEG2RAD, aspect, nearClipPlane, farClipPlane);
}

Vec3 Camera::WorldToScreenPoint(const Vec3& world, Vec2 screenSize) const {
    Vec4 vp = ViewportRect(*this, screenSize);
    float aspect = vp.w > 0.0f ? vp.z / vp.w : 1.0f;
    Vec4 view = ViewMatrix() * Vec4(world, 1.0f);
    Vec4 clip = ProjectionMatrix(aspect) * view;
    // A point behind a perspective camera flips through w; keep its side of the screen.
    float w = orthographic ? 1.0f : (std::abs(clip.w) < 1e-6f ? 1e-6f : std::abs(clip.w));
    Vec2 ndc(clip.x / w, clip.y / w);
    // Maps -1..1 onto the viewport: ndc.x 0.5 in an 800 pixel wide viewport lands 600 pixels from
    // its left edge.
    return {vp.x + (ndc.x * 0.5f + 0.5f) * vp.z, vp.y + (ndc.y * 0.5f + 0.5f) * vp.w, view.z};
}

Ray Camera::ScreenPointToRay(Vec2 p, Vec2 screenSize) const {
    Vec4 vp = ViewportRect(*this, screenSize);
    float aspect = vp.w > 0.0f ? vp.z / vp.w : 1.0f;
    Vec2 ndc(vp.z > 0.0f ? (p.x - vp.x) / vp.z * 2.0f - 1.0f : 0.0f,
             vp.w > 0.0f ? (p.y - vp.y) / vp.w * 2.0f - 1.0f : 0.0f);
    const Transform& t = transform();
    Quat rot = t.rotation();
    if (orthographic) {
        // Orthographic rays are parallel, so the pixel shifts the origin, which lies on the near
        // plane.
        Vec3 local(ndc.x * orthographicSize * aspect, ndc.y * orthographicSize, nearClipPlane);
        return {t.position() + rot * local, glm::normalize(rot * VEC3_FORWARD)};
    }
    float tanHalf = std::tan(VerticalFieldOfView(aspect) * DEG2RAD * 0.5f);
    // A point on the plane one unit ahead, where the view's half height is tanHalf.
    Vec3 dirLocal(ndc.x * tanHalf * aspect, ndc.y * tanHalf, 1.0f);
    return {t.position(), glm::normalize(rot * dirLocal)};
}

std::vector<Camera*> Camera::AllCameras(const Scene& scene) {
    std::vector<Camera*> cams = scene.FindObjectsOfType<Camera>();
    std::erase_if(cams, [](Camera* c) { return !c->enabled(); });
    // Stable, so cameras of equal depth keep the order the scene search returned.
    std::stable_sort(cams.begin(), cams.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    return cams;
}

Camera* Camera::main(const Scene& scene) {
    std::vector<Camera*> cams = AllCameras(scene);
    // The list is sorted by depth, so the lowest of several tagged cameras wins.
    for (Camera* c : cams)
        if (c->gameObject().CompareTag("MainCamera")) return c;
    return cams.empty() ? nullptr : cams.front();
}

}  // namespace velmora
