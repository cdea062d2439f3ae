// IWindow: anything that can sit on the dialog stack and hear the back key: the dialogs,
// the main menu (as the bottom window) and the credits screen.
#pragma once

namespace velmora {

class IWindow {
public:
    virtual ~IWindow() = default;
    // What the back key does to this window when it is on top.
    virtual void OnClose() = 0;
    // True while the back key must leave this window (and every window below it) alone.
    virtual bool IgnoreBackButton() const = 0;
};

}  // namespace velmora
