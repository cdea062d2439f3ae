// Image: a sprite or texture drawn in a node's rectangle, tinted by `color`.
// A filled image shows only `fillAmount` of itself (timers, boost bars, energy): the
// fill grows from `fillOrigin` in the direction `fillMethod` gives.
// A sliced image keeps its `border` (texture pixels: left, bottom, right, top) at one
// canvas unit per `pixelsPerUnit` texels and stretches only the middle, so one small
// rounded picture makes panels and buttons of any size.
#pragma once

#include <string>

#include "engine/Graphic.h"

namespace velmora {

class Image : public Behaviour<Image, Graphic> {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
    // Origins per method: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top;
    // radial ones 0 bottom, 1 right, 2 top, 3 left (Radial90 counts corners the same way).
    enum FillOrigin { ORIGIN_LEFT_OR_BOTTOM = 0, ORIGIN_RIGHT = 1, ORIGIN_TOP = 2, ORIGIN_LEFT = 3 };

    // A texture path under assets/ or a registered procedural texture; empty draws the colour.
    std::string sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;
    Vec4 border{0.0f};  // Sliced: left, bottom, right, top, in texture pixels
    float pixelsPerUnit = 1.0f;

    float fillAmount() const { return fillAmount_; }
    // Kept in [0, 1]; a value that is not a number (0/0 from an empty timer) reads 0.
    void SetFillAmount(float amount);

private:
    float fillAmount_ = 1.0f;
};

}  // namespace velmora
