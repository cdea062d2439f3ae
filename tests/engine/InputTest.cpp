// Input as the game reads it frame by frame: touch phases per finger, and presses that are
// never lost even when they start and end between two frames.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Input.h"

namespace velmora {
namespace {

const Touch* FindFinger(const Input& in, int fingerId) {
    for (const Touch& t : in.touches())
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

TEST(InputTouches, PhasesFollowEachFingerFrameByFrame) {
    struct Step {
        const char* what;
        std::function<void(Input&)> feed;
        int finger;
        std::optional<TouchPhase> phase;  // empty: the finger is gone
        Vec2 position, delta;
    };
    const std::vector<Step> steps = {
        {"down", [](Input& in) { in.FeedTouchDown(3, Vec2(10, 20)); }, 3, TouchPhase::Began, Vec2(10, 20), Vec2(0)},
        {"held still", [](Input&) {}, 3, TouchPhase::Stationary, Vec2(10, 20), Vec2(0)},
        {"two moves in one frame",
         [](Input& in) {
             in.FeedTouchMove(3, Vec2(14, 20));
             in.FeedTouchMove(3, Vec2(16, 25));
         },
         3, TouchPhase::Moved, Vec2(16, 25), Vec2(6, 5)},
        {"second finger down", [](Input& in) { in.FeedTouchDown(7, Vec2(300, 400)); }, 7, TouchPhase::Began,
         Vec2(300, 400), Vec2(0)},
        {"first finger lifted", [](Input& in) { in.FeedTouchUp(3, Vec2(18, 25)); }, 3, TouchPhase::Ended,
         Vec2(18, 25), Vec2(2, 0)},
        {"first finger gone", [](Input&) {}, 3, std::nullopt, Vec2(0), Vec2(0)},
        {"second finger cancelled", [](Input& in) { in.FeedTouchCancel(7); }, 7, TouchPhase::Canceled,
         Vec2(300, 400), Vec2(0)},
        {"tap between two frames: down", [](Input& in) {
             in.FeedTouchDown(3, Vec2(50, 60));
             in.FeedTouchUp(3, Vec2(50, 60));
         },
         3, TouchPhase::Began, Vec2(50, 60), Vec2(0)},
        {"tap between two frames: up", [](Input&) {}, 3, TouchPhase::Ended, Vec2(50, 60), Vec2(0)},
        {"move of a finger never down", [](Input& in) { in.FeedTouchMove(9, Vec2(1, 1)); }, 9, std::nullopt,
         Vec2(0), Vec2(0)},
    };
    Input in;
    for (const Step& s : steps) {
        s.feed(in);
        in.Poll();
        const Touch* t = FindFinger(in, s.finger);
        if (!s.phase) {
            EXPECT_EQ(t, nullptr) << s.what;
            continue;
        }
        ASSERT_NE(t, nullptr) << s.what;
        EXPECT_EQ(t->phase, *s.phase) << s.what;
        EXPECT_EQ(t->position, s.position) << s.what;
        EXPECT_EQ(t->deltaPosition, s.delta) << s.what;
    }
    in.Poll();
    EXPECT_EQ(in.touchCount(), 0);
}

// A back-key press or a click that starts and ends between two frames shows as a press in
// one frame and a release in the next; the held state reads between them.
TEST(InputButtons, QuickPressesAreSeenOneFrameEach) {
    struct Case {
        const char* what;
        std::function<void(Input&, bool)> feed;
        std::function<bool(const Input&)> down, held, up;
    };
    const std::vector<Case> cases = {
        {"back key", [](Input& in, bool d) { in.FeedKey(KeyCode::Escape, d); },
         [](const Input& in) { return in.GetKeyDown(KeyCode::Escape); },
         [](const Input& in) { return in.GetKey(KeyCode::Escape); },
         [](const Input& in) { return in.GetKeyUp(KeyCode::Escape); }},
        {"left button", [](Input& in, bool d) { in.FeedMouseButton(0, d); },
         [](const Input& in) { return in.GetMouseButtonDown(0); },
         [](const Input& in) { return in.GetMouseButton(0); },
         [](const Input& in) { return in.GetMouseButtonUp(0); }},
    };
    for (const Case& c : cases) {
        Input in;
        c.feed(in, true);
        c.feed(in, false);
        in.Poll();
        EXPECT_TRUE(c.down(in) && c.held(in) && !c.up(in)) << c.what << ": pressed";
        in.Poll();
        EXPECT_TRUE(!c.down(in) && !c.held(in) && c.up(in)) << c.what << ": released";
        in.Poll();
        EXPECT_FALSE(c.down(in) || c.held(in) || c.up(in)) << c.what << ": quiet";
        // A press repeated while held is no second press.
        c.feed(in, true);
        in.Poll();
        c.feed(in, true);
        in.Poll();
        EXPECT_TRUE(!c.down(in) && c.held(in)) << c.what << ": held";
    }
}

}  // namespace
}  // namespace velmora
