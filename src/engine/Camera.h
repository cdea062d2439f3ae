// Camera: a view the renderer draws, state only. A camera looks along its own +z with
// +y up. The view and projection are left-handed, so a camera turned to look along -z
// (the kick direction) shows world +x on the screen's left, as the game expects.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/Component.h"
#include "engine/Color.h"
#include "engine/EngineMath.h"
#include "engine/Layers.h"

namespace velmora {

class Scene;

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

struct Ray {
    Vec3 origin{0.0f};
    Vec3 direction{0.0f, 0.0f, 1.0f};  // unit length
    Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

class Camera : public Behaviour<Camera> {
public:
    float fieldOfView = 60.0f;  // vertical, degrees
    // When set, a narrow (portrait) view opens its vertical angle until it is at least this
    // wide, so what must show across the screen shows on every screen shape.
    float minHorizontalFieldOfView = 0.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    bool orthographic = false;
    float orthographicSize = 5.0f;  // half the view's height in world units
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    // Cameras draw from low depth to high; a higher one draws over the lower ones.
    float depth = 0.0f;
    uint32_t cullingMask = Layers::EVERYTHING;
    // Normalised viewport: x, y (bottom-left), width, height.
    Vec4 rect{0.0f, 0.0f, 1.0f, 1.0f};
    // Name of a RenderTexture to draw into; empty draws to the screen.
    std::string targetTexture;

    bool DrawsLayer(int layer) const { return (cullingMask & Layers::Mask(layer)) != 0; }

    // The vertical angle the view has on a viewport of this aspect (width / height), degrees.
    float VerticalFieldOfView(float aspect) const;
    // World -> camera space (left-handed: +z ahead, +x right, +y up). Ignores scale.
    glm::mat4 ViewMatrix() const;
    // Camera space -> clip space for OpenGL (depth -1..1), for a viewport of this aspect.
    glm::mat4 ProjectionMatrix(float aspect) const;

    // x, y in pixels from the bottom-left of a screen of `screenSize`; z is the distance
    // in front of the camera (negative: behind it).
    Vec3 WorldToScreenPoint(const Vec3& world, Vec2 screenSize) const;
    // The ray from the camera through a screen pixel (origin bottom-left).
    Ray ScreenPointToRay(Vec2 screenPoint, Vec2 screenSize) const;

    // The enabled, active camera tagged "MainCamera"; else the enabled camera of lowest depth.
    static Camera* main(const Scene& scene);
    // Every enabled camera on an active object, in drawing order (depth, then creation).
    static std::vector<Camera*> AllCameras(const Scene& scene);
};

}  // namespace velmora
