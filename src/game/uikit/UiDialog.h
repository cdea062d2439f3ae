// UiDialog: a dialog's frame. Show() switches the dialog on and plays its show motion
// (the animator bool "isVisible"); Hide() plays the hide motion and switches the dialog
// off once it has played out, then raises onHidden. Its animator runs on real time, so
// a dialog opens and closes in a paused game too.
#pragma once

#include "engine/Component.h"
#include "engine/Selectable.h"

namespace velmora {

class Animator;

class UiDialog : public Behaviour<UiDialog> {
public:
    ComponentEvent<> onHidden;

    void Show();
    void Hide();
    // Shown, or on its way in; false once Hide() was called.
    bool isOpen() const { return open_; }
    // Open and done coming in (its motion has played out).
    bool isShown() const;

    void Update() override;

private:
    Animator* animator() const;
    bool open_ = false;
    bool closing_ = false;
};

}  // namespace velmora
