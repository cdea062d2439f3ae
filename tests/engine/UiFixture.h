// A small interface scene for the UI tests: one engine with a 540x960 screen and helpers
// to place nodes at exact pixel rectangles and to tap with a finger.
#pragma once

#include <gtest/gtest.h>

#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/Engine.h"
#include "engine/EventSystem.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"

namespace velmora::testing {

class UiFixture : public ::testing::Test {
protected:
    UiFixture() { engine.input().SetScreenSize({540.0f, 960.0f}); }

    Canvas* MakeCanvas(const char* name = "Canvas", int order = 0) {
        auto* c = scene.CreateObject(name)->AddComponent<Canvas>();
        c->sortingOrder = order;
        return c;
    }
    // A node with its bottom-left corner at (x, y) of its parent, in canvas units.
    GameObject* Node(Component* parent, const char* name, float x, float y, float w, float h) {
        GameObject* o = scene.CreateObject(name, &parent->transform());
        o->AddComponent<RectTransform>()->SetAnchored({0, 0}, {x, y}, {w, h}, {0, 0});
        return o;
    }
    Image* ImageNode(Component* parent, const char* name, float x, float y, float w, float h) {
        return Node(parent, name, x, y, w, h)->AddComponent<Image>();
    }
    Button* ButtonNode(Component* parent, const char* name, float x, float y, float w, float h) {
        Image* img = ImageNode(parent, name, x, y, w, h);
        return img->gameObject().AddComponent<Button>();
    }
    void Tap(Vec2 p, int finger = 0) {
        engine.input().FeedTouchDown(finger, p);
        engine.Frame(Engine::HEADLESS_FRAME_TIME);
        engine.input().FeedTouchUp(finger, p);
        engine.Frame(Engine::HEADLESS_FRAME_TIME);
    }
    GameObject* Hit(Vec2 p) { return engine.eventSystem().Raycast(p); }

    Engine engine;
    Scene& scene = engine.scene();
};

}  // namespace velmora::testing
