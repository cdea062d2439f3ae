#include "game/ui/ButtonAction.h"

#include "engine/Button.h"
#include "engine/GameObject.h"

namespace velmora {

void ButtonAction::Start() {
    if (Button* b = GetComponent<Button>())
        Listen(b->onClick, [this] {
            if (action) action();
        });
}

void ButtonAction::Set(Button* button, std::function<void()> action) {
    if (!button) return;
    ButtonAction* a = button->GetComponent<ButtonAction>();
    if (!a) a = button->gameObject().AddComponent<ButtonAction>();
    a->action = std::move(action);
}

}  // namespace velmora
