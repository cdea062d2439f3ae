// DesktopUrlOpener: opens an address in the desktop's browser by running `xdg-open URL`
// directly (no shell, so nothing in the address is ever read as a command). The child is
// reaped on later opens and when the opener goes away.
#pragma once

#include <vector>

#include "game/services/IUrlOpener.h"

namespace velmora {

class DesktopUrlOpener : public IUrlOpener {
public:
    static constexpr const char* PROGRAM = "xdg-open";

    ~DesktopUrlOpener() override;
    bool Open(const std::string& url) override;

private:
    void Reap(bool wait);
    std::vector<int> children_;
};

}  // namespace velmora
