// MenuPlayerFigure: the footballer on the menu. It keeps a ball up while it stands, and
// when the menu's animator int "page" changes it runs to that page's spot, legs going.
#pragma once

#include <array>

#include "engine/Component.h"
#include "engine/EngineMath.h"

namespace velmora {

class Animator;
class RectTransform;

class MenuPlayerFigure : public Behaviour<MenuPlayerFigure> {
public:
    static constexpr float RUN_SECONDS = 0.9f;

    std::array<Vec2, 3> spots{Vec2(150.0f, -60.0f), Vec2(200.0f, -330.0f), Vec2(-170.0f, -150.0f)};
    std::array<float, 3> scales{1.0f, 0.6f, 0.8f};
    Handle<RectTransform> ball;
    Handle<RectTransform> legLeft;
    Handle<RectTransform> legRight;
    Handle<RectTransform> body;

    int page() const { return page_; }
    bool running() const { return run_ < 1.0f; }

    void Start() override;
    void Update() override;
    void RemapReferences(const ReferenceMap& map) override;

private:
    int page_ = 0;
    float run_ = 1.0f;
    float clock_ = 0.0f;
    Vec2 from_{0.0f};
    float fromScale_ = 1.0f;
    float legRest_ = 0.0f;
};

}  // namespace velmora
