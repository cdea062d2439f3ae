/*
 * Opens and closes a dialog around one piece of state, closeRoutine_: while that routine runs, the
 * dialog is still active but counts as closing. DoOpen cancels it, raises dialog and dim, and
 * pushes the dialog on the DialogStack. OnClose starts the hide motion and the routine, then
 * leaves the stack at once, so the back key reaches the next window during the motion.
 */
#include "game/uikit/DialogHandler.h"

#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "game/audio/AudioManagerLevels.h"
#include "game/audio/AudioManagerMenu.h"
#include "game/uikit/DialogStack.h"

namespace velmora {
namespace {
constexpr const char* IS_VISIBLE = "isVisible";
}

Animator* DialogHandler::UsedAnimator() const {
    if (Animator* a = animator.Get()) return a;
    return gameObject().GetComponent<Animator>();
}

bool DialogHandler::isOpen() const { return gameObject().activeInHierarchy() && !isClosing(); }

void DialogHandler::Open() { DoOpen(false); }
void DialogHandler::OpenAuto() { DoOpen(true); }

void DialogHandler::DoOpen(bool automatic) {
    // A closing dialog is still active but passes this test and is reopened; one already open
    // returns without a second sound or push.
    if (gameObject().activeSelf() && !isClosing()) return;
    // Without this the pending switch-off would fire later and hide the reopened dialog.
    StopRoutine(closeRoutine_);
    closeRoutine_ = {};
    if (!disableAudio) {
        if (automatic) {
            if (AudioManagerMenu* menu = AudioManagerMenu::instance()) menu->SndDialogAutoOpen();
        } else if (AudioManagerMenu* menu = AudioManagerMenu::instance()) {
            menu->SndDialog();
        } else if (AudioManagerLevels* levels = AudioManagerLevels::instance()) {
            levels->SndDialog();
        }
    }
    // The dialog opened last is drawn over the others on its canvas, its dim just below it.
    if (Transform* parent = transform().parent()) {
        if (GameObject* d = dim.Get(); d && d->transform().parent() == parent) d->transform().SetAsLastSibling();
        transform().SetAsLastSibling();
    }
    gameObject().SetActive(true);
    if (Animator* a = UsedAnimator()) a->SetBool(IS_VISIBLE, true);
    ShowDim(true);
    DialogStack::Ensure(scene()).Push(this);
    OnOpened();
}

void DialogHandler::OnClose() {
    // A second press during the hide motion ends here, so one close gives one sound and one
    // OnClosing call.
    if (!gameObject().activeInHierarchy() || isClosing()) return;
    if (!disableAudio) {
        if (AudioManagerMenu* menu = AudioManagerMenu::instance()) {
            menu->SndButton();
        } else if (AudioManagerLevels* levels = AudioManagerLevels::instance()) {
            levels->SndButton();
        }
    }
    // The close routine has not started yet, so on entry to this hook isClosing() is still false
    // and isOpen() still true.
    OnClosing();
    Animator* a = UsedAnimator();
    if (a) a->SetBool(IS_VISIBLE, false);
    ShowDim(false);
    closeRoutine_ = StartRoutine(DoClose(a && a->updateMode == AnimatorUpdateMode::UnscaledTime));
    if (DialogStack* stack = DialogStack::instance()) stack->Pop(this);
}

Routine DialogHandler::DoClose(bool realTime) {
    if (realTime) {
        co_await WaitForSecondsRealtime{CLOSE_SECONDS};
    } else {
        co_await WaitForSeconds{CLOSE_SECONDS};
    }
    closeRoutine_ = {};
    // A faded dim that no reopen brought back goes too, so it can't catch presses unseen.
    if (GameObject* d = dim.Get()) {
        Animator* fade = d->GetComponent<Animator>();
        if (fade && !fade->GetBool(IS_VISIBLE)) d->SetActive(false);
    }
    gameObject().SetActive(false);
}

void DialogHandler::ShowDim(bool on) {
    GameObject* d = dim.Get();
    if (!d) return;
    // A dim with its own fade plays it; a plain one just comes and goes.
    if (Animator* fade = d->GetComponent<Animator>()) {
        if (on) d->SetActive(true);
        // When hiding, a fading dim is left active so that its motion can be seen; DoClose
        // switches it off after the wait.
        fade->SetBool(IS_VISIBLE, on);
    } else {
        d->SetActive(on);
    }
}

void DialogHandler::RemapReferences(const ReferenceMap& map) {
    map.Remap(animator);
    map.Remap(dim);
}

}  // namespace velmora
