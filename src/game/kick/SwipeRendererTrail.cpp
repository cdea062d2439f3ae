/*
 * Keeps a finger object on the pointer's world point while a swipe is being sampled, so that its
 * trail draws the path. Awake fills in missing handles, StartSwipe places the finger and restarts
 * the trail, Update makes it follow, and EndSwipe places it one last time before the following
 * stops.
 */
#include "game/kick/SwipeRendererTrail.h"

#include "engine/Camera.h"
#include "engine/TrailRenderer.h"
#include "game/common/TolvaneLogger.h"
#include "game/kick/SwipeRendererLine.h"

namespace velmora {

void SwipeRendererTrail::Awake() {
    if (!cameraToRender) cameraToRender = GetComponent<Camera>();
    if (!trailRenderer)
        if (GameObject* f = fingerObject.Get()) trailRenderer = f->GetComponent<TrailRenderer>();
}

void SwipeRendererTrail::StartSwipe() {
    TolvaneLogger::Log("START SAMPLING");
    // Move first, then restart the trail, so no streak is drawn from the last swipe's end.
    MoveFinger();
    if (TrailRenderer* trail = trailRenderer.Get()) trail->Clear();
    if (GameObject* f = fingerObject.Get()) {
        f->SetActive(false);
        f->SetActive(true);
    }
    sampling = true;
}

void SwipeRendererTrail::EndSwipe() {
    MoveFinger();
    sampling = false;
    TolvaneLogger::Log("ENDSAMPLING");
}

void SwipeRendererTrail::Update() {
    if (sampling) MoveFinger();
}

void SwipeRendererTrail::MoveFinger() {
    Camera* cam = cameraToRender.Get();
    GameObject* f = fingerObject.Get();
    // Without a camera or a finger object nothing moves, though sampling still runs.
    if (cam && f) f->transform().SetPosition(PointerWorldPoint(*this, *cam));
}

}  // namespace velmora
