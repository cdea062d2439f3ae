#include "engine/TrailRenderer.h"

#include <algorithm>

#include "engine/Time.h"
#include "engine/Transform.h"

namespace velmora {

void TrailRenderer::OnEnable() {
    points_.clear();
    hasLast_ = false;
    // A copy starts with the original's capacity only; steady frames must not grow it.
    points_.reserve(MAX_POINTS);
}

void TrailRenderer::LateUpdate() {
    const double now = this->Component::time().time();
    // Age out from the front; erase on a reserved vector never allocates.
    auto firstAlive = std::find_if(points_.begin(), points_.end(),
                                   [&](const Point& p) { return now - p.time <= static_cast<double>(time); });
    points_.erase(points_.begin(), firstAlive);
    if (!emitting) return;
    Vec3 here = transform().position();
    if (hasLast_ && glm::distance(last_, here) < minVertexDistance) return;
    if (points_.size() >= MAX_POINTS) points_.erase(points_.begin());
    points_.push_back({here, now});
    last_ = here;
    hasLast_ = true;
}

}  // namespace velmora
