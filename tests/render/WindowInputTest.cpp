// The window turns a touch screen's fingers into the engine's touches: one engine finger
// per screen finger (the mouse keeps finger 0), at the drawable's pixels from the
// bottom-left, with slots freed when a finger lifts.
#include <gtest/gtest.h>

#include <SDL.h>

#include "app/Window.h"
#include "engine/Input.h"

namespace velmora::app {
namespace {

void PushFinger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    SDL_PushEvent(&e);
}

const Touch* Finger(const Input& in, int id) {
    for (const Touch& t : in.touches())
        if (t.fingerId == id) return &t;
    return nullptr;
}

TEST(WindowInput, EachScreenFingerIsAnEngineTouchOfItsOwn) {
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS), 0) << SDL_GetError();
    {
        Window window;
        ASSERT_TRUE(window.Open("touch", 200, 400, false));
        const float w = static_cast<float>(window.width()), h = static_cast<float>(window.height());
        Input in;
        auto frame = [&] {
            window.PumpEvents(in);
            in.Poll();
        };
        frame();  // the window's own start-up events

        const int first = Window::FIRST_TOUCH_FINGER;
        PushFinger(SDL_FINGERDOWN, 7001, 0.25f, 0.25f);
        PushFinger(SDL_FINGERDOWN, 42, 0.5f, 1.0f);
        PushFinger(SDL_FINGERUP, 999, 0.1f, 0.1f);  // never went down: nothing happens
        frame();
        ASSERT_EQ(in.touchCount(), 2);
        const Touch* a = Finger(in, first);
        const Touch* b = Finger(in, first + 1);
        ASSERT_TRUE(a && b);
        EXPECT_EQ(a->phase, TouchPhase::Began);
        EXPECT_FLOAT_EQ(a->position.x, 0.25f * w);
        EXPECT_FLOAT_EQ(a->position.y, 0.75f * h);  // SDL counts from the top, the engine from the bottom
        EXPECT_FLOAT_EQ(b->position.x, 0.5f * w);
        EXPECT_FLOAT_EQ(b->position.y, 0.0f);

        PushFinger(SDL_FINGERMOTION, 7001, 0.5f, 0.5f);
        PushFinger(SDL_FINGERUP, 42, 0.6f, 0.9f);
        frame();
        a = Finger(in, first);
        b = Finger(in, first + 1);
        ASSERT_TRUE(a && b);
        EXPECT_EQ(a->phase, TouchPhase::Moved);
        EXPECT_FLOAT_EQ(a->position.y, 0.5f * h);
        EXPECT_EQ(b->phase, TouchPhase::Ended);
        EXPECT_NEAR(b->position.y, 0.1f * h, 1e-3f);

        // The lifted finger's slot goes to the next finger down; the held one keeps its own.
        PushFinger(SDL_FINGERDOWN, 5, 0.9f, 0.1f);
        frame();
        ASSERT_EQ(in.touchCount(), 2);
        ASSERT_TRUE(Finger(in, first + 1));
        EXPECT_EQ(Finger(in, first + 1)->phase, TouchPhase::Began);
        EXPECT_EQ(Finger(in, first)->phase, TouchPhase::Stationary);
        EXPECT_EQ(Finger(in, 0), nullptr);  // the mouse's finger stays up
    }
    SDL_Quit();
}

}  // namespace
}  // namespace velmora::app
