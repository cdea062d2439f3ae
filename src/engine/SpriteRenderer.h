// SpriteRenderer: a textured rectangle in the world, centred on its object. As a billboard
// it turns to face the camera (ducks, coins, flames, point texts); otherwise it lies in its
// object's x/y plane facing -z.
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Color.h"
#include "engine/EngineMath.h"

namespace velmora {

class SpriteRenderer : public Behaviour<SpriteRenderer> {
public:
    std::string sprite;          // texture path; empty draws a plain rectangle of `color`
    Color color;
    Vec2 size{1.0f};             // world units before the object's scale
    Vec2 pivot{0.5f, 0.5f};      // 0..1 within the rectangle
    bool billboard = true;
    // Only turn about the world's vertical axis (trees, flags), keeping the sprite upright.
    bool billboardUpright = false;
    bool flipX = false;
    bool flipY = false;
    bool additive = false;
    int sortingOrder = 0;
};

}  // namespace velmora
