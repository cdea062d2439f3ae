// The browser's side of the program: the page calls one frame at a time, the data folder
// lives in the browser's IndexedDB, and the page's own events (hidden, closed) reach the game.
#pragma once

#include "app/AppOptions.h"
#include "game/services/IUrlOpener.h"

namespace velmora::app {

// Mounts the data folder, then starts the App and hands its frames to the browser.
// Returns at once: the page keeps running after main has returned.
int RunInBrowser(AppOptions options);

// Opens a link in a new tab. Browsers allow it for a few seconds after the player's touch,
// which is when the menus ask; a blocked one is logged and reported as not opened.
class PageUrlOpener : public IUrlOpener {
public:
    bool Open(const std::string& url) override;
};

}  // namespace velmora::app
