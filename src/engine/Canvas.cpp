/*
 * Works out how many pixels a canvas unit covers and the root frame that follows from it, and
 * registers the canvas with the event system while it is enabled.
 */
#include "engine/Canvas.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/EventSystem.h"

namespace velmora {

Vec2 Canvas::screenSize() const { return engine().input().screenSize(); }

float Canvas::EffectiveScaleFactor() const {
    Vec2 screen = screenSize();
    if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f || screen.x <= 0.0f || screen.y <= 0.0f)
        return scaleFactor > 0.0f ? scaleFactor : 1.0f;
    float logW = std::log2(screen.x / referenceResolution.x);
    float logH = std::log2(screen.y / referenceResolution.y);
    float m = Clamp01(matchWidthOrHeight);
    // Blending exponents averages the ratios geometrically: a screen 4 times the reference width
    // and 1 times its height, matched at 0.5, gives 2^1 = 2, not 2.5.
    return std::exp2(logW + (logH - logW) * m);
}

UILayout Canvas::RootLayout() const {
    float s = EffectiveScaleFactor();
    Vec2 screen = screenSize();
    UILayout l;
    // Pixels divided by scale give canvas units: 2000 pixels at scale 2 are 1000 units wide.
    l.rect = Rect(0.0f, 0.0f, screen.x / s, screen.y / s);
    l.offset = Vec2(0.0f);
    l.scale = Vec2(s);
    return l;
}

bool Canvas::isRootCanvas() const {
    // Starts at the parent, so the canvas doesn't find itself.
    for (const Transform* t = transform().parent(); t; t = t->parent())
        if (t->gameObject().GetComponent<Canvas>()) return false;
    return true;
}

void Canvas::OnEnable() { engine().eventSystem().RegisterCanvas(this); }
void Canvas::OnDisable() { engine().eventSystem().UnregisterCanvas(this); }

}  // namespace velmora
