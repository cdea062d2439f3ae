/*
 * Collects one world point per frame while a swipe is on and feeds them to a line renderer.
 * StartSwipe turns sampling on, Update adds points, and EndSwipe empties the line and the samples;
 * without a camera no point is added.
 */
#include "game/kick/SwipeRendererLine.h"

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/LineRenderer.h"
#include "game/common/TolvaneLogger.h"
#include "game/kick/TouchController.h"

namespace velmora {

Vec3 PointerWorldPoint(const Component& on, const Camera& camera) {
    const Input& in = on.engine().input();
    Vec2 pointer = in.mousePosition();
    if (TouchController::isTouch() && in.touchCount() > 0) pointer = in.GetTouch(0).position;
    Ray ray = camera.ScreenPointToRay(pointer, in.screenSize());
    // One unit of depth along the camera's view, not along the slanted ray.
    float along = glm::dot(ray.direction, camera.transform().forward());
    // At 60 degrees off the view axis the dot product is 0.5, so the point lies 2 along the ray
    // and its depth stays 1. The threshold avoids dividing by a value near zero.
    return ray.GetPoint(along > 1e-4f ? 1.0f / along : 1.0f);
}

void SwipeRendererLine::Awake() {
    samples.reserve(256);
    if (!lineRenderer) lineRenderer = GetComponent<LineRenderer>();
    if (!cameraToRender) cameraToRender = GetComponent<Camera>();
}

void SwipeRendererLine::StartSwipe() {
    TolvaneLogger::Log("START SAMPLING");
    sampling = true;
    AddPoint();
}

void SwipeRendererLine::EndSwipe() {
    AddPoint();
    sampling = false;
    if (LineRenderer* line = lineRenderer.Get()) line->SetPositionCount(0);
    samples.clear();
    TolvaneLogger::Log("ENDSAMPLING");
}

void SwipeRendererLine::Update() {
    if (sampling) AddPoint();
}

void SwipeRendererLine::AddPoint() {
    Camera* cam = cameraToRender.Get();
    if (!cam) return;
    samples.push_back(PointerWorldPoint(*this, *cam));
    if (LineRenderer* line = lineRenderer.Get()) {
        // The count has to grow first so that the last index exists.
        line->SetPositionCount(static_cast<int>(samples.size()));
        line->SetPosition(static_cast<int>(samples.size()) - 1, samples.back());
    }
}

}  // namespace velmora
