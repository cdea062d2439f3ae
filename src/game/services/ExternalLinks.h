// ExternalLinks: the web addresses the menus link to (the store's rating page, the game's
// social pages and site), kept as settings in assets/config/links.json:
//     {"rate": "https://...", "website": "https://...", ...}
// Only http and https addresses without spaces or control characters are ever handed to
// the browser; anything else is refused with a logged warning.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

class IUrlOpener;
class Resources;

class ExternalLinks {
public:
    static constexpr const char* FILE = "config/links.json";
    static constexpr const char* RATE = "rate";

    // Reads the settings file; a missing or bad file leaves no links (logged).
    static void Load(const Resources& resources);
    // For tests and tools.
    static void SetLinks(const std::map<std::string, std::string>& links) { links_ = {links.begin(), links.end()}; }
    static std::optional<std::string> Url(std::string_view name);
    static bool Has(std::string_view name) { return Url(name).has_value(); }

    // True for an http or https address with a host and nothing a browser would misread.
    static bool IsSafeWebAddress(std::string_view url);

    // Opens the named link through the installed opener and reports the click to
    // analytics ("linkclick"). False when there is no such link, it is unsafe or the
    // opener failed.
    static bool Open(std::string_view name);

    // The caller keeps the opener alive; null: none (links do nothing).
    static void SetOpener(IUrlOpener* opener) { opener_ = opener; }
    static IUrlOpener* opener() { return opener_; }

private:
    static inline std::map<std::string, std::string, std::less<>> links_;
    static inline IUrlOpener* opener_ = nullptr;
};

}  // namespace velmora
