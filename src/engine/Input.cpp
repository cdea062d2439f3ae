#include "engine/Input.h"

#include <algorithm>

namespace velmora {

void Input::FeedTouchDown(int id, Vec2 p) { rawTouches_.push_back({RawTouch::Down, id, p}); }
void Input::FeedTouchMove(int id, Vec2 p) { rawTouches_.push_back({RawTouch::Move, id, p}); }
void Input::FeedTouchUp(int id, Vec2 p) { rawTouches_.push_back({RawTouch::Up, id, p}); }
void Input::FeedTouchCancel(int id) { rawTouches_.push_back({RawTouch::Cancel, id, Vec2(0.0f)}); }
void Input::FeedMouseButton(int b, bool down) {
    if (b >= 0 && b < MOUSE_BUTTONS) rawButtons_.push_back({b, down});
}
void Input::FeedMousePosition(Vec2 p) { mousePosition_ = p; }
void Input::FeedKey(KeyCode k, bool down) { rawButtons_.push_back({static_cast<int>(Idx(k)) + MOUSE_BUTTONS, down}); }
void Input::FeedText(const std::string& s) { pendingTyped_ += s; }

void Input::Poll() {
    // Fingers that ended last frame are gone now.
    std::erase_if(fingers_, [](const Finger& f) { return f.ending; });
    for (Finger& f : fingers_) {
        f.touch.phase = TouchPhase::Stationary;
        f.touch.deltaPosition = Vec2(0.0f);
    }

    // Apply queued touch events; a finger changes phase at most once between Began and Ended
    // per frame, so a quick tap is still seen by the game.
    std::vector<int>& begunThisFrame = scratchFingers_;
    begunThisFrame.clear();
    while (!rawTouches_.empty()) {
        const RawTouch ev = rawTouches_.front();
        auto it = std::find_if(fingers_.begin(), fingers_.end(),
                               [&](const Finger& f) { return f.touch.fingerId == ev.fingerId; });
        bool begun = std::find(begunThisFrame.begin(), begunThisFrame.end(), ev.fingerId) != begunThisFrame.end();
        if (ev.kind == RawTouch::Down) {
            if (it != fingers_.end()) break;  // still ending; wait a frame
            Finger f;
            f.touch.fingerId = ev.fingerId;
            f.touch.position = ev.position;
            f.touch.phase = TouchPhase::Began;
            fingers_.push_back(f);
            begunThisFrame.push_back(ev.fingerId);
        } else if (it == fingers_.end()) {
            // Move or up for a finger we never saw go down: ignore it.
        } else if (begun) {
            break;  // the rest waits for the next frame
        } else if (ev.kind == RawTouch::Move) {
            it->touch.deltaPosition += ev.position - it->touch.position;
            it->touch.position = ev.position;
            it->touch.phase = TouchPhase::Moved;
        } else {
            if (ev.kind == RawTouch::Up) {
                it->touch.deltaPosition += ev.position - it->touch.position;
                it->touch.position = ev.position;
            }
            it->touch.phase = ev.kind == RawTouch::Up ? TouchPhase::Ended : TouchPhase::Canceled;
            it->ending = true;
            rawTouches_.pop_front();
            // One ending per frame for this finger; later events for it wait.
            begunThisFrame.push_back(ev.fingerId);
            continue;
        }
        rawTouches_.pop_front();
    }
    touches_.clear();
    for (const Finger& f : fingers_) touches_.push_back(f.touch);

    // Buttons and keys: one change per button per frame so a click is never lost.
    mouseDown_.fill(false);
    mouseUp_.fill(false);
    keyDown_.fill(false);
    keyUp_.fill(false);
    std::vector<int>& changed = scratchButtons_;
    changed.clear();
    while (!rawButtons_.empty()) {
        RawButton b = rawButtons_.front();
        if (std::find(changed.begin(), changed.end(), b.index) != changed.end()) break;
        rawButtons_.pop_front();
        bool* held;
        bool* down;
        bool* up;
        if (b.index < MOUSE_BUTTONS) {
            held = &mouseHeld_[b.index];
            down = &mouseDown_[b.index];
            up = &mouseUp_[b.index];
        } else {
            size_t k = static_cast<size_t>(b.index - MOUSE_BUTTONS);
            held = &keyHeld_[k];
            down = &keyDown_[k];
            up = &keyUp_[k];
        }
        if (b.down == *held) continue;
        *held = b.down;
        (b.down ? *down : *up) = true;
        changed.push_back(b.index);
    }
    typed_.swap(pendingTyped_);
    pendingTyped_.clear();
}

void Input::Clear() {
    rawTouches_.clear();
    rawButtons_.clear();
    fingers_.clear();
    touches_.clear();
    mouseHeld_.fill(false);
    mouseDown_.fill(false);
    mouseUp_.fill(false);
    keyHeld_.fill(false);
    keyDown_.fill(false);
    keyUp_.fill(false);
    typed_.clear();
    pendingTyped_.clear();
}

}  // namespace velmora
