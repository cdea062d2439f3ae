/*
 * Turns the pointer's recent screen positions into a ribbon in the world. StartSwipe empties the
 * samples and begins sampling, Update adds a point and drops old ones, and EndSwipe takes a last
 * point and stamps the time the fade counts from. Each of them ends in Rebuild, which resamples
 * the path and sets the line's points, width and colour. Times are unscaled, so slowed game time
 * doesn't stretch the ribbon's life.
 */
#include "game/kick/SwipeRendererLine.h"

#include <algorithm>
#include <cmath>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/LineRenderer.h"
#include "engine/Time.h"
#include "game/common/TolvaneLogger.h"
#include "game/kick/TouchController.h"

namespace velmora {
namespace {

// Passes through p1 at t = 0 and p2 at t = 1; p0 and p3 only shape the slope there, which is why
// neighbouring pieces join without a kink.
Vec2 CatmullRom(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float t) {
    const float t2 = t * t, t3 = t2 * t;
    return 0.5f * ((2.0f * p1) + (-p0 + p2) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                   (-p0 + 3.0f * p1 - 3.0f * p2 + p3) * t3);
}

// Points every `step` along a smooth curve through `in`: a finger sampled once a frame
// jumps tens of pixels at a time, and straight joins show as kinks.
void Resample(const std::vector<SwipeRendererLine::Sample>& in, float step, std::vector<Vec2>& out,
              std::vector<Vec2>& dense) {
    out.clear();
    dense.clear();
    const size_t n = in.size();
    if (n == 0) return;
    constexpr int SUB = 8;
    for (size_t i = 0; i + 1 < n; ++i) {
        // At either end the missing neighbour is replaced by the end sample itself.
        const Vec2 p0 = in[i == 0 ? 0 : i - 1].screen, p1 = in[i].screen, p2 = in[i + 1].screen;
        const Vec2 p3 = in[std::min(i + 2, n - 1)].screen;
        // Stops short of t = 1, which is the next piece's first point; the last sample is added
        // after the loop. Three samples give 2 * 8 + 1 = 17 points.
        for (int s = 0; s < SUB; ++s) dense.push_back(CatmullRom(p0, p1, p2, p3, static_cast<float>(s) / SUB));
    }
    dense.push_back(in.back().screen);
    out.push_back(dense.front());
    float carried = 0.0f;
    for (size_t i = 1; i < dense.size(); ++i) {
        Vec2 a = dense[i - 1];
        const Vec2 b = dense[i];
        float len = glm::length(b - a);
        // The distance since the last output point carries over between pieces. With step 6, 4
        // carried and a piece of 10, points fall at 2 and 8 along it and 2 is carried on. The step
        // must be above 0, or this loop would not end.
        while (carried + len >= step && len > 1e-6f) {
            const float k = (step - carried) / len;
            a = a + (b - a) * k;
            out.push_back(a);
            len = glm::length(b - a);
            carried = 0.0f;
        }
        carried += len;
    }
    // The ribbon has to reach the finger even when the last stretch is shorter than a step; the
    // check avoids doubling the end point.
    if (glm::length(out.back() - dense.back()) > 1e-3f) out.push_back(dense.back());
}

}  // namespace

Vec2 PointerScreenPoint(const Component& on) {
    const Input& in = on.engine().input();
    // With no touch down, even on a touch screen, the mouse position is used instead.
    if (TouchController::isTouch() && in.touchCount() > 0) return in.GetTouch(0).position;
    return in.mousePosition();
}

Vec3 ScreenToWorldAtDepth(const Camera& camera, Vec2 screen, Vec2 screenSize, float depth) {
    const Ray ray = camera.ScreenPointToRay(screen, screenSize);
    // Depth along the camera's view, not along the slanted ray.
    const float along = glm::dot(ray.direction, camera.transform().forward());
    // A ray 60 degrees off the view axis has along = 0.5, so a depth of 7 lies 14 along it. The
    // threshold avoids dividing by nearly zero.
    return ray.GetPoint(along > 1e-4f ? depth / along : depth);
}

Vec3 PointerWorldPoint(const Component& on, const Camera& camera) {
    return ScreenToWorldAtDepth(camera, PointerScreenPoint(on), on.engine().input().screenSize(), 1.0f);
}

void SwipeRendererLine::Awake() {
    samples.reserve(256);
    path_.reserve(512);
    points_.reserve(512);
    if (!lineRenderer) lineRenderer = GetComponent<LineRenderer>();
    if (!cameraToRender) cameraToRender = GetComponent<Camera>();
    if (LineRenderer* line = lineRenderer.Get()) {
        line->sortingOrder = 10;
        line->texture.clear();
    }
}

void SwipeRendererLine::StartSwipe() {
    TolvaneLogger::Log("START SAMPLING");
    samples.clear();
    sampling = true;
    // Negative means no swipe has ended, which keeps the fade in Rebuild and the clearing in
    // Update from acting.
    endedAt_ = -1.0;
    AddPoint();
    Rebuild();
}

void SwipeRendererLine::EndSwipe() {
    if (sampling) AddPoint();
    sampling = false;
    endedAt_ = time().unscaledTime();
    Rebuild();
    TolvaneLogger::Log("ENDSAMPLING");
}

void SwipeRendererLine::Update() {
    if (sampling) AddPoint();
    // Pieces older than the trail's life fall off its tail; the finger's end stays.
    const double now = time().unscaledTime();
    // Samples are in time order, so everything before the first fresh one is stale.
    const auto stale = std::find_if(samples.begin(), samples.end(),
                                    [&](const Sample& s) { return now - s.at <= TRAIL_SECONDS; });
    size_t drop = static_cast<size_t>(stale - samples.begin());
    // AddPoint has just made sure there is at least one sample, so the subtraction can't wrap
    // below zero.
    if (sampling) drop = std::min(drop, samples.size() - 1);
    samples.erase(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(drop));
    if (!sampling && endedAt_ >= 0.0 && now - endedAt_ > TRAIL_SECONDS) samples.clear();
    Rebuild();
}

void SwipeRendererLine::AddPoint() {
    const Vec2 p = PointerScreenPoint(*this);
    // A finger at rest adds nothing: the trail runs out behind it.
    if (!samples.empty() && glm::length(p - samples.back().screen) < 0.5f) {
        // Only the time is renewed. The stored place stays, so a slow drift adds up until it
        // reaches half a pixel and becomes a new point.
        samples.back().at = time().unscaledTime();
        return;
    }
    samples.push_back({p, time().unscaledTime()});
}

void SwipeRendererLine::Rebuild() {
    LineRenderer* line = lineRenderer.Get();
    const Camera* cam = cameraToRender.Get();
    if (!line || !cam) return;
    const Vec2 screen = engine().input().screenSize();
    // The step scales with screen height: 6 pixels at 1920, 3 at 960. The floor of 1 keeps it
    // above 0, as Resample needs.
    Resample(samples, STEP_PIXELS * std::max(screen.y, 1.0f) / 1920.0f, path_, dense_);
    points_.clear();
    for (const Vec2& p : path_) points_.push_back(ScreenToWorldAtDepth(*cam, p, screen, DEPTH));
    line->SetPositions(points_);
    // Tapered from nothing at the tail to the finger, and fading out once the finger is up.
    const float aspect = screen.y > 0.0f ? screen.x / screen.y : 1.0f;
    // The view's height in world units at the ribbon's depth: with a 60 degree field of view, 14 *
    // tan(30) is about 8.08, making the full width about 0.11.
    const float viewHeight = 2.0f * DEPTH * std::tan(cam->VerticalFieldOfView(aspect) * DEG2RAD * 0.5f);
    float head = 1.0f;
    if (!sampling && endedAt_ >= 0.0)
        head = std::clamp(1.0f - static_cast<float>(time().unscaledTime() - endedAt_) / TRAIL_SECONDS, 0.0f, 1.0f);
    line->startWidth = 0.0f;
    // Fading narrows the finger's end only to half while the opacity runs to 0: 0.125 s after the
    // swipe, head is 0.5, the width 75% and the alpha 0.425.
    line->endWidth = viewHeight * WIDTH_OF_SCREEN * (0.5f + 0.5f * head);
    line->startColor = Color(1.0f, 1.0f, 1.0f, 0.0f);
    line->endColor = Color(1.0f, 1.0f, 1.0f, 0.85f * head);
}

}  // namespace velmora
