// WorldGrid: one world's grid of level buttons, eight to a row, with the player's own
// marker on the cell of the world's progress (it hops there when that level was just
// unlocked). While the world is locked its lock panel covers the grid and the marker is
// hidden; buying the world shows the marker again.
#pragma once

#include "engine/Component.h"
#include "engine/EngineMath.h"

namespace velmora {

class RectTransform;

class WorldGrid : public Behaviour<WorldGrid> {
public:
    static constexpr float HOP_SECONDS = 0.8f;

    int world = 0;
    Handle<RectTransform> ownMarker;
    Handle<GameObject> lockOverlay;
    Vec2 cellSize{60.0f, 60.0f};   // canvas units between neighbouring cells
    Vec2 firstCell{0.0f, 0.0f};    // the anchored position of level 1's cell
    Vec2 markerOffset{0.0f, 38.0f};

    // Where the marker stands for a progress value (capped at the last level).
    Vec2 MarkerPosition(int progress) const;
    bool hopping() const { return hopTime_ >= 0.0f; }

    void Start() override;
    void Update() override;
    void RemapReferences(const ReferenceMap& map) override;

private:
    void HandleOnWorldUnlocked(int unlocked);
    void Place();
    float hopTime_ = -1.0f;
    Vec2 hopFrom_{0.0f};
};

}  // namespace velmora
