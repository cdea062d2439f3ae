/*
 * Ties a button's click to a replaceable function kept on the same object, and dims buttons that
 * can't be pressed.
 */
#include "game/ui/ButtonAction.h"

#include "engine/Button.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"

namespace velmora {

void ButtonAction::Start() {
    if (Button* b = GetComponent<Button>())
        Listen(b->onClick, [this] {
            // The action is read at press time, so Set can replace it later without a second
            // listener.
            if (action) action();
        });
}

void ButtonAction::Set(Button* button, std::function<void()> action) {
    if (!button) return;
    ButtonAction* a = button->GetComponent<ButtonAction>();
    if (!a) a = button->gameObject().AddComponent<ButtonAction>();
    a->action = std::move(action);
}

void ButtonAction::SetUsable(Button* button, bool usable) {
    if (!button) return;
    button->interactable = usable;
    CanvasGroup* g = button->GetComponent<CanvasGroup>();
    if (!g) g = button->gameObject().AddComponent<CanvasGroup>();
    g->alpha = usable ? 1.0f : 0.4f;
}

}  // namespace velmora
