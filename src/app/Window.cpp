/*
 * Owns one SDL window with its OpenGL context and turns SDL's event queue into calls on the
 * engine's Input. Open has to succeed before the other methods run, since they hand window_ to
 * SDL. The drawable size in width_ and height_ is shared: UpdateSize refreshes it, and mouse and
 * finger positions are scaled by it into pixels from the bottom-left. PumpEvents feeds input
 * straight through, but leaves close, focus, minimize and overlay changes as flags in members. The
 * mouse's left button and real fingers both end up as touches, kept apart by their finger ids.
 */
#include "app/Window.h"

#include <SDL.h>

#include <algorithm>

#include "render/Gl.h"

#include "engine/Input.h"
#include "engine/Log.h"

namespace velmora::app {

// The context goes before the window it draws to. The checks cover an Open that stopped partway.
Window::~Window() {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
}

// On failure, whatever was already created stays in the members for the destructor to release.
bool Window::Open(const std::string& title, int width, int height, bool vsync) {
#ifdef __EMSCRIPTEN__
    // A page draws through WebGL 2, which is OpenGL ES 3.0.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    const char* const wanted = "OpenGL ES 3.0";
#else
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    const char* const wanted = "OpenGL 3.3 core";
#endif
    // SDL reads these attributes while creating the window and the context, so they have to be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        Log::Error(std::string("velmora: can't open a window: ") + SDL_GetError());
        return false;
    }
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        Log::Error(std::string("velmora: can't get ") + wanted + ": " + SDL_GetError());
        return false;
    }
    SDL_GL_MakeCurrent(window_, context_);
#ifndef __EMSCRIPTEN__
    glewExperimental = GL_TRUE;  // core profiles hide the extension strings GLEW looks for
    // GLEW looks up its function pointers through the current context, so this has to follow
    // SDL_GL_MakeCurrent and come before the first GL call.
    GLenum glew = glewInit();
    if (glew != GLEW_OK) {
        Log::Error(std::string("velmora: GLEW failed: ") + reinterpret_cast<const char*>(glewGetErrorString(glew)));
        return false;
    }
    glGetError();  // glewInit leaves GL_INVALID_ENUM behind on core profiles
#endif
    SDL_GL_SetSwapInterval(vsync ? 1 : 0);
    Log::Info(std::string("velmora: OpenGL ") + reinterpret_cast<const char*>(glGetString(GL_VERSION)) + " on " +
              reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    UpdateSize();
    return true;
}

// Takes drawable pixels, not window units: on a high-DPI screen the two differ.
void Window::UpdateSize() { SDL_GL_GetDrawableSize(window_, &width_, &height_); }

// Scales window units to drawable pixels and flips y. With an 800x600 window and a 1600x1200
// drawable, the mouse at (100, 50) becomes (200, 1100). The max with 1 avoids dividing by a zero
// window size.
Vec2 Window::ToScreen(int x, int y) const {
    int ww = 1, wh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    float sx = static_cast<float>(width_) / static_cast<float>(std::max(ww, 1));
    float sy = static_cast<float>(height_) / static_cast<float>(std::max(wh, 1));
    return {static_cast<float>(x) * sx, static_cast<float>(height_) - static_cast<float>(y) * sy};
}

namespace {

// Writes out only when it returns true, so callers must test the result before using the key.
bool KeyOf(SDL_Keycode k, KeyCode& out) {
    switch (k) {
        case SDLK_ESCAPE: out = KeyCode::Escape; return true;
        // Android's back button acts as Escape.
        case SDLK_AC_BACK: out = KeyCode::Escape; return true;
        case SDLK_SPACE: out = KeyCode::Space; return true;
        case SDLK_RETURN: out = KeyCode::Return; return true;
        case SDLK_BACKSPACE: out = KeyCode::Backspace; return true;
        case SDLK_F1: out = KeyCode::F1; return true;
        case SDLK_F2: out = KeyCode::F2; return true;
        case SDLK_F3: out = KeyCode::F3; return true;
        case SDLK_F4: out = KeyCode::F4; return true;
        case SDLK_F11: out = KeyCode::F11; return true;
        default: return false;
    }
}

}  // namespace

void Window::PumpEvents(Input& input) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                closeRequested_ = true;
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED) {
                    UpdateSize();
                } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST || e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                    focused_ = e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED;
                    focusChanged_ = true;
                } else if (e.window.event == SDL_WINDOWEVENT_MINIMIZED || e.window.event == SDL_WINDOWEVENT_RESTORED) {
                    bool minimized = e.window.event == SDL_WINDOWEVENT_MINIMIZED;
                    // The OR keeps a change seen earlier: minimizing and restoring within one pump
                    // still reports a change, while a repeated minimize event adds none.
                    pausedChanged_ = pausedChanged_ || minimized != minimized_;
                    minimized_ = minimized;
                } else if (e.window.event == SDL_WINDOWEVENT_CLOSE) {
                    closeRequested_ = true;
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                if (e.button.which == SDL_TOUCH_MOUSEID) break;  // a real touch screen sends touches too
                bool down = e.type == SDL_MOUSEBUTTONDOWN;
                Vec2 p = ToScreen(e.button.x, e.button.y);
                int b = e.button.button == SDL_BUTTON_LEFT ? 0 : e.button.button == SDL_BUTTON_RIGHT ? 1 : 2;
                input.FeedMousePosition(p);
                input.FeedMouseButton(b, down);
                if (b == 0) {
                    // The left button is one finger.
                    if (down && !fingerDown_) input.FeedTouchDown(0, p);
                    // Once the cancel after the loop has cleared fingerDown_, a late button
                    // release still reaches the mouse state but ends no touch twice.
                    if (!down && fingerDown_) input.FeedTouchUp(0, p);
                    fingerDown_ = down;
                }
                break;
            }
            case SDL_MOUSEMOTION: {
                if (e.motion.which == SDL_TOUCH_MOUSEID) break;
                Vec2 p = ToScreen(e.motion.x, e.motion.y);
                input.FeedMousePosition(p);
                // Moving with no button held updates the mouse position only.
                if (fingerDown_) input.FeedTouchMove(0, p);
                break;
            }
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP:
                FeedFinger(e.tfinger, e.type, input);
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                bool down = e.type == SDL_KEYDOWN;
                if (down && e.key.keysym.sym == SDLK_F11 && !e.key.repeat) ToggleFullscreen();
                if (down && e.key.keysym.sym == SDLK_F3 && !e.key.repeat) overlayToggled_ = true;
                KeyCode k;
                // Repeats are dropped, so a held key gives one press and one release. F3 and F11
                // are passed on here as well as handled above.
                if (KeyOf(e.key.keysym.sym, k) && !e.key.repeat) input.FeedKey(k, down);
                break;
            }
            case SDL_TEXTINPUT:
                input.FeedText(e.text.text);
                break;
            default:
                break;
        }
    }
    // A finger held while the window lost the mouse would stay down for ever.
    if (fingerDown_ && !(SDL_GetMouseState(nullptr, nullptr) & SDL_BUTTON(SDL_BUTTON_LEFT)) &&
        !(SDL_GetWindowFlags(window_) & SDL_WINDOW_MOUSE_FOCUS)) {
        // Needs both the button up and the pointer outside the window, so a drag that leaves the
        // window with the button held goes on.
        input.FeedTouchCancel(0);
        fingerDown_ = false;
    }
    // Set after the loop, so a resize handled in this pump is already included.
    input.SetScreenSize(Vec2(static_cast<float>(width_), static_cast<float>(height_)));
}

// Maps SDL's finger ids to small stable slots, lowest free one first. Ids 71 and 72 take slots 0
// and 1; when 71 lifts, a new finger 90 gets slot 0 and 72 keeps slot 1.
int Window::FingerSlot(int64_t sdlFinger, bool claim) {
    for (size_t i = 0; i < fingers_.size(); ++i)
        if (fingers_[i].down && fingers_[i].sdlId == sdlFinger) return static_cast<int>(i);
    // Only a finger going down may claim a slot, so later moves and the lift of an ignored finger
    // are dropped too.
    if (!claim) return -1;
    for (size_t i = 0; i < fingers_.size(); ++i) {
        if (!fingers_[i].down) {
            fingers_[i] = {sdlFinger, true};
            return static_cast<int>(i);
        }
    }
    return -1;  // more fingers than we follow: the extra one is ignored
}

// With a drawable 800 pixels high, a finger at y 0.25 from the top lands at 600 from the bottom.
void Window::FeedFinger(const SDL_TouchFingerEvent& f, uint32_t type, Input& input) {
    // SDL gives finger positions as fractions of the window; the engine wants the
    // drawable's pixels from the bottom-left.
    Vec2 p(std::clamp(f.x, 0.0f, 1.0f) * static_cast<float>(width_),
           (1.0f - std::clamp(f.y, 0.0f, 1.0f)) * static_cast<float>(height_));
    int slot = FingerSlot(f.fingerId, type == SDL_FINGERDOWN);
    if (slot < 0) return;
    int id = FIRST_TOUCH_FINGER + slot;  // finger 0 is the mouse's
    if (type == SDL_FINGERDOWN) {
        input.FeedTouchDown(id, p);
    } else if (type == SDL_FINGERMOTION) {
        input.FeedTouchMove(id, p);
    } else {
        input.FeedTouchUp(id, p);
        // Frees the slot for a later finger; otherwise the slots would run out and new touches be
        // ignored.
        fingers_[static_cast<size_t>(slot)].down = false;
    }
}

void Window::Swap() { SDL_GL_SwapWindow(window_); }

void Window::ToggleFullscreen() {
    // Asks SDL for the present state instead of keeping a flag that could drift from it.
    bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    // Refreshed at once, so events still queued in the same pump are scaled by the size SDL
    // reports now.
    UpdateSize();
}

}  // namespace velmora::app
