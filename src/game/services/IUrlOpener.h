// IUrlOpener: hands a web address to the platform's browser. Phones have their own; the
// desktop runs the system's opener (DesktopUrlOpener); tests and velmora-sim install a
// recording one. ExternalLinks checks every address before it gets here.
#pragma once

#include <string>
#include <vector>

namespace velmora {

class IUrlOpener {
public:
    virtual ~IUrlOpener() = default;
    // False when the platform could not start its browser.
    virtual bool Open(const std::string& url) = 0;
};

// Keeps the addresses instead of opening them.
class RecordingUrlOpener : public IUrlOpener {
public:
    bool Open(const std::string& url) override {
        opened.push_back(url);
        return true;
    }
    std::vector<std::string> opened;
};

}  // namespace velmora
