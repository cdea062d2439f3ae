// Window: the SDL2 window with its OpenGL 3.3 core context (GLEW loaded; OpenGL ES 3.0
// in a browser), and the translation of its events into the engine's input: the left
// mouse button is finger 0, each finger on a touch screen is a finger of its own from
// 1 on, Escape is the back key, F3 and F11 are the overlay and full-screen keys.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>

#include "engine/EngineMath.h"

struct SDL_Window;
struct SDL_TouchFingerEvent;
typedef void* SDL_GLContext;

namespace velmora {
class Input;
}

namespace velmora::app {

class Window {
public:
    Window() = default;
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // False with the reason logged (no display, no OpenGL 3.3).
    bool Open(const std::string& title, int width, int height, bool vsync);

    // Feeds this frame's events into `input`. Screen positions are the drawable's
    // pixels with the origin bottom-left.
    void PumpEvents(Input& input);
    void Swap();
    void ToggleFullscreen();

    bool closeRequested() const { return closeRequested_; }
    bool overlayToggled() { return std::exchange(overlayToggled_, false); }
    bool focusChanged(bool& focused) {
        focused = focused_;
        return std::exchange(focusChanged_, false);
    }
    // Minimising the window is the desktop's way of sending the game to the background.
    bool pausedChanged(bool& paused) {
        paused = minimized_;
        return std::exchange(pausedChanged_, false);
    }
    // The drawable size in pixels (may differ from the window size on high-density screens).
    int width() const { return width_; }
    int height() const { return height_; }

    // The engine's finger id of the first touch-screen finger; the mouse is finger 0.
    static constexpr int FIRST_TOUCH_FINGER = 1;
    static constexpr int MAX_FINGERS = 10;

private:
    struct Finger {
        int64_t sdlId = 0;
        bool down = false;
    };
    void UpdateSize();
    // The slot of a finger that is down; with `claim`, a free slot for a new one. -1: none.
    int FingerSlot(int64_t sdlFinger, bool claim);
    void FeedFinger(const SDL_TouchFingerEvent& f, uint32_t type, Input& input);
    Vec2 ToScreen(int x, int y) const;

    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    int width_ = 0, height_ = 0;
    bool fingerDown_ = false;  // the mouse's finger
    std::array<Finger, MAX_FINGERS> fingers_{};
    bool closeRequested_ = false;
    bool overlayToggled_ = false;
    bool focusChanged_ = false;
    bool focused_ = true;
    bool pausedChanged_ = false;
    bool minimized_ = false;
};

}  // namespace velmora::app
