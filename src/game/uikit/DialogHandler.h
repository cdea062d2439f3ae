// DialogHandler: the base of every dialog. Opening switches the dialog on, sets its
// animator's "isVisible", shows the dim layer and puts the dialog on the dialog stack;
// closing plays the hide motion, hides the dim, leaves the stack and switches the dialog
// off CLOSE_SECONDS later (real time when the animator runs on real time, so a dialog
// closes in a paused game too). Opening again during that time cancels the switch-off.
//
// Derive a dialog with logic as Behaviour<MyDialog, DialogHandler>; a dialog with none
// uses PlainDialog. OnOpened/OnClosing are the hooks to refresh or stop work.
#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Routine.h"
#include "game/uikit/IWindow.h"

namespace velmora {

class Animator;

class DialogHandler : public Component, public IWindow {
public:
    static constexpr float CLOSE_SECONDS = 0.61f;

    Handle<Animator> animator;  // unset: the animator on the dialog's own object, if any
    Handle<GameObject> dim;     // optional dim layer behind the dialog
    bool disableAudio = false;
    bool ignoreBackButton = false;

    // A player opened it (the dialog sound plays).
    void Open();
    // The game opened it by itself (the softer auto-open sound, menu only).
    void OpenAuto();
    // Closes it (the back key and close buttons).
    void OnClose() override;
    bool IgnoreBackButton() const override { return ignoreBackButton; }

    // Shown, or on its way in: active and no close pending.
    bool isOpen() const;
    bool isClosing() const { return IsRoutineRunning(closeRoutine_); }

    void RemapReferences(const ReferenceMap& map) override;

protected:
    // After the dialog became visible (also when a reopen cancelled its close).
    virtual void OnOpened() {}
    // When it starts to close.
    virtual void OnClosing() {}

private:
    void DoOpen(bool automatic);
    Animator* UsedAnimator() const;
    void ShowDim(bool on);
    Routine DoClose(bool realTime);

    RoutineHandle closeRoutine_;
};

// A subscription a dialog keeps while it is open; a copy of the dialog starts without one.
struct OpenSubscription {
    Subscription sub;
    OpenSubscription() = default;
    OpenSubscription(const OpenSubscription&) {}
    OpenSubscription& operator=(const OpenSubscription&) {
        sub = Subscription();
        return *this;
    }
};

// A dialog with nothing of its own beyond opening and closing (the quit confirmation).
class PlainDialog : public Behaviour<PlainDialog, DialogHandler> {};

}  // namespace velmora
