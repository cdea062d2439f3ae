// Window: the SDL2 window with its OpenGL 3.3 core context (GLEW loaded), and the
// translation of its events into the engine's input: the left mouse button is one
// finger, Escape is the back key, F3 and F11 are the overlay and full-screen keys.
#pragma once

#include <string>
#include <utility>

#include "engine/EngineMath.h"

struct SDL_Window;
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

private:
    void UpdateSize();
    Vec2 ToScreen(int x, int y) const;

    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    int width_ = 0, height_ = 0;
    bool fingerDown_ = false;
    bool closeRequested_ = false;
    bool overlayToggled_ = false;
    bool focusChanged_ = false;
    bool focused_ = true;
    bool pausedChanged_ = false;
    bool minimized_ = false;
};

}  // namespace velmora::app
