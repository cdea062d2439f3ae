// Input: touches, mouse and keys as the game reads them each frame.
// A backend (the desktop window) or a script feeds raw events at any time;
// Poll(), at the start of each frame, turns them into this frame's state.
// Positions are screen pixels, origin bottom-left, y up.
#pragma once

#include <array>
#include <deque>
#include <string>
#include <vector>

#include "engine/EngineMath.h"

namespace velmora {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position{0.0f};
    Vec2 deltaPosition{0.0f};
    TouchPhase phase = TouchPhase::Began;
    int tapCount = 1;
};

enum class KeyCode { Escape, Space, Return, Backspace, F1, F2, F3, F4, F11, Count };

class Input {
public:
    static constexpr int MOUSE_BUTTONS = 3;

    // Reading (valid for the current frame).
    int touchCount() const { return static_cast<int>(touches_.size()); }
    const Touch& GetTouch(int index) const { return touches_[index]; }
    const std::vector<Touch>& touches() const { return touches_; }
    bool GetMouseButton(int b) const { return mouseHeld_[b]; }
    bool GetMouseButtonDown(int b) const { return mouseDown_[b]; }
    bool GetMouseButtonUp(int b) const { return mouseUp_[b]; }
    Vec2 mousePosition() const { return mousePosition_; }
    bool GetKey(KeyCode k) const { return keyHeld_[Idx(k)]; }
    bool GetKeyDown(KeyCode k) const { return keyDown_[Idx(k)]; }
    bool GetKeyUp(KeyCode k) const { return keyUp_[Idx(k)]; }
    // Screen size in pixels, as the backend or script declares it.
    Vec2 screenSize() const { return screenSize_; }
    // Characters typed this frame (for input fields).
    const std::string& inputString() const { return typed_; }

    // Feeding (backend or script). Events apply at the next Poll; a finger that goes down
    // and up between two frames still shows Began in one frame and Ended in the next.
    void FeedTouchDown(int fingerId, Vec2 position);
    void FeedTouchMove(int fingerId, Vec2 position);
    void FeedTouchUp(int fingerId, Vec2 position);
    void FeedTouchCancel(int fingerId);
    void FeedMouseButton(int button, bool down);
    void FeedMousePosition(Vec2 position);
    void FeedKey(KeyCode key, bool down);
    void FeedText(const std::string& utf8);
    void SetScreenSize(Vec2 size) { screenSize_ = size; }

    // Called by the engine once per frame, before any game code.
    void Poll();
    void Clear();

private:
    static size_t Idx(KeyCode k) { return static_cast<size_t>(k); }
    struct RawTouch {
        enum Kind { Down, Move, Up, Cancel } kind;
        int fingerId;
        Vec2 position;
    };
    struct Finger {
        Touch touch;
        bool ending = false;
    };
    struct RawButton {
        int index;  // mouse button, or key index + MOUSE_BUTTONS
        bool down;
    };

    std::deque<RawTouch> rawTouches_;
    std::deque<RawButton> rawButtons_;
    std::vector<Finger> fingers_;
    std::vector<Touch> touches_;
    std::array<bool, MOUSE_BUTTONS> mouseHeld_{}, mouseDown_{}, mouseUp_{};
    std::array<bool, static_cast<size_t>(KeyCode::Count)> keyHeld_{}, keyDown_{}, keyUp_{};
    Vec2 mousePosition_{0.0f};
    Vec2 screenSize_{540.0f, 960.0f};
    std::string typed_, pendingTyped_;
    std::vector<int> scratchFingers_, scratchButtons_;  // reused so Poll allocates nothing
};

}  // namespace velmora
