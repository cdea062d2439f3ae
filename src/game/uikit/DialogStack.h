// DialogStack: the open windows, bottom first, and the back key. Each frame the back key
// (Escape, or a phone's back button) closes the top window unless that window ignores it;
// a window that ignores it shields the ones below too. One persistent stack for the run:
// windows of a scene that was unloaded simply drop out.
#pragma once

#include <vector>

#include "game/common/Singleton.h"

namespace velmora {

class IWindow;

class DialogStack : public Singleton<DialogStack> {
public:
    DialogStack() { isPersistant = true; }

    // `window` must also be an IWindow. Pushing a window that is already open moves it
    // to the top.
    void Push(Component* window);
    // Removes the window wherever it stands.
    void Pop(Component* window);
    int Count() const;
    // The open windows, bottom first (live ones only).
    std::vector<Component*> Windows() const;
    Component* Top() const;
    bool Contains(const Component* window) const;

    // What the back key does: the top window's OnClose, unless it ignores the back button.
    void HandleBack();

    void Update() override;

    // The run's stack, created in `scene` when there is none yet.
    static DialogStack& Ensure(Scene& scene);

private:
    void Prune() const;
    mutable std::vector<Handle<Component>> windows_;
};

// The window interface of a stacked component (null when it has none).
IWindow* AsWindow(Component* component);

}  // namespace velmora
