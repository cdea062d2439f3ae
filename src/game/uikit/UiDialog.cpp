/*
 * Show and Hide set the flags and the animator's bool; Update then waits for the state "Hidden"
 * before it switches the object off and raises onHidden.
 */
#include "game/uikit/UiDialog.h"

#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "game/uikit/UiAnimations.h"

namespace velmora {

Animator* UiDialog::animator() const { return GetComponent<Animator>(); }

void UiDialog::Show() {
    open_ = true;
    closing_ = false;
    gameObject().SetActive(true);
    if (Animator* a = animator()) a->SetBool(UiAnimations::IS_VISIBLE, true);
}

void UiDialog::Hide() {
    // Hiding a closed dialog does nothing, so onHidden isn't raised for it.
    if (!open_ && !closing_) return;
    open_ = false;
    closing_ = true;
    Animator* a = animator();
    // No hide motion can play here, so the dialog closes at once.
    if (!a || !gameObject().activeInHierarchy()) {
        closing_ = false;
        gameObject().SetActive(false);
        onHidden.Invoke();
        return;
    }
    a->SetBool(UiAnimations::IS_VISIBLE, false);
}

bool UiDialog::isShown() const {
    if (!open_ || !gameObject().activeInHierarchy()) return false;
    Animator* a = animator();
    return !a || a->IsInState("Visible");
}

void UiDialog::Update() {
    if (!closing_) return;
    Animator* a = animator();
    if (a && !a->IsInState("Hidden")) return;
    // Cleared before onHidden, so a handler may call Show() again.
    closing_ = false;
    gameObject().SetActive(false);
    onHidden.Invoke();
}

}  // namespace velmora
