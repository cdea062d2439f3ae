/*
 * Keeps the open windows as handles in a vector whose back is the top window. Handles of destroyed
 * components read as null, and Push, Pop, Count, Windows and Top clear them out, so an unloaded
 * scene needs no cleanup call. Update turns the Escape key into HandleBack.
 */
#include "game/uikit/DialogStack.h"

#include <algorithm>
#include <cassert>

#include "engine/Input.h"
#include "game/uikit/IWindow.h"

namespace velmora {

IWindow* AsWindow(Component* component) { return dynamic_cast<IWindow*>(component); }

void DialogStack::Prune() const {
    // Const because the getters call it; windows_ is mutable for that reason.
    std::erase_if(windows_, [](const Handle<Component>& h) { return h.Get() == nullptr; });
}

void DialogStack::Push(Component* window) {
    assert(AsWindow(window) && "DialogStack::Push: only IWindow components go on the dialog stack");
    if (!window) return;
    // Removing first keeps a window from being listed twice: pushing A on A, B, C gives B, C, A.
    Pop(window);
    windows_.emplace_back(window);
}

void DialogStack::Pop(Component* window) {
    std::erase_if(windows_, [window](const Handle<Component>& h) { return h.Get() == window || !h.Get(); });
}

int DialogStack::Count() const {
    Prune();
    return static_cast<int>(windows_.size());
}

std::vector<Component*> DialogStack::Windows() const {
    Prune();
    std::vector<Component*> out;
    for (const Handle<Component>& h : windows_) out.push_back(h.Get());
    return out;
}

Component* DialogStack::Top() const {
    Prune();
    return windows_.empty() ? nullptr : windows_.back().Get();
}

bool DialogStack::Contains(const Component* window) const {
    return std::any_of(windows_.begin(), windows_.end(), [window](const Handle<Component>& h) {
        return h.Get() == window;
    });
}

void DialogStack::HandleBack() {
    IWindow* top = AsWindow(Top());
    // An empty stack gives a null top, and the key press does nothing.
    if (top && !top->IgnoreBackButton()) top->OnClose();
}

void DialogStack::Update() {
    if (engine().input().GetKeyDown(KeyCode::Escape)) HandleBack();
}

DialogStack& DialogStack::Ensure(Scene& scene) { return EnsurePersistent(scene, "DialogStack"); }

}  // namespace velmora
