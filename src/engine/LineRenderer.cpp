/*
 * Stores the line's points behind bounds-checked access and converts them to world space on
 * request.
 */
#include "engine/LineRenderer.h"

#include "engine/Transform.h"

namespace velmora {

// A negative count empties the line; otherwise points below the new count keep their positions.
void LineRenderer::SetPositionCount(int count) { positions_.resize(static_cast<size_t>(std::max(count, 0))); }

void LineRenderer::SetPosition(int index, const Vec3& p) {
    if (index >= 0 && index < positionCount()) positions_[static_cast<size_t>(index)] = p;
}

Vec3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) return Vec3(0.0f);
    return positions_[static_cast<size_t>(index)];
}

Vec3 LineRenderer::WorldPosition(int index) const {
    Vec3 p = GetPosition(index);
    return useWorldSpace ? p : transform().TransformPoint(p);
}

}  // namespace velmora
