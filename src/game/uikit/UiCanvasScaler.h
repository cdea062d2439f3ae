// UiCanvasScaler: keeps a canvas made for 540 x 960 whole on any screen. A screen
// narrower than 9:16 scales by its width, a wider one (a tablet, a landscape window) by
// its height, so the layout always fits and is only ever letterboxed, never cut.
#pragma once

#include "engine/Component.h"
#include "engine/EngineMath.h"

namespace velmora {

class UiCanvasScaler : public Behaviour<UiCanvasScaler> {
public:
    // 0 (match the width) or 1 (match the height) for a screen of this size.
    static float MatchFor(Vec2 screen);

    void Awake() override { Apply(); }
    void Update() override { Apply(); }
    void Apply();
};

}  // namespace velmora
