/*
 * Keeps a table of named web addresses and opens them on request. Load or SetLinks fills the
 * shared static map, and until one of them has run no name resolves. Open looks the name up
 * through Url, checks the address, reports the click and then calls the installed opener.
 */
#include "game/services/ExternalLinks.h"

#include <cctype>

#include <nlohmann/json.hpp>

#include "engine/Resources.h"
#include "game/common/JsonText.h"
#include "game/common/TolvaneLogger.h"
#include "game/services/IAnalytics.h"
#include "game/services/IUrlOpener.h"

namespace velmora {

// The map is emptied first, so a failed reload leaves no links rather than the old ones. A value
// that isn't a string costs only its own entry; the rest still load.
void ExternalLinks::Load(const Resources& resources) {
    links_.clear();
    std::optional<std::string> text = resources.LoadText(FILE);
    if (!text) {
        TolvaneLogger::Warning(std::string("Links - no ") + FILE + "; the menus link nowhere");
        return;
    }
    std::string error;
    std::optional<nlohmann::json> parsed = ParseJson(*text, error);
    if (!parsed || !parsed->is_object()) {
        TolvaneLogger::Error(std::string("Links - ") + FILE + " is not a JSON object (" +
                             (parsed ? "it holds " + DescribeJson(*parsed) : error) + ")");
        return;
    }
    const nlohmann::json& doc = *parsed;
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        if (!it->is_string()) {
            TolvaneLogger::Error(std::string("Links - ") + FILE + ": '" + Excerpt(it.key(), 40) + "' is not a text");
            continue;
        }
        links_[it.key()] = it->get<std::string>();
    }
}

// An entry with an empty text counts as missing, so Has is false for it too.
std::optional<std::string> ExternalLinks::Url(std::string_view name) {
    auto it = links_.find(name);
    if (it == links_.end() || it->second.empty()) return std::nullopt;
    return it->second;
}

bool ExternalLinks::IsSafeWebAddress(std::string_view url) {
    auto startsWith = [&](std::string_view prefix) {
        if (url.size() < prefix.size()) return false;
        for (size_t i = 0; i < prefix.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(url[i])) != prefix[i]) return false;
        return true;
    };
    // The length of the scheme is also the index where the host starts; 0 stands for neither
    // scheme.
    size_t hostAt = startsWith("https://") ? 8 : startsWith("http://") ? 7 : 0;
    if (hostAt == 0) return false;
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f) return false;  // spaces and control characters
    // A host must follow the scheme: "https:///x" or "https://?" lead nowhere.
    return hostAt < url.size() && url[hostAt] != '/' && url[hostAt] != '?' && url[hostAt] != '#';
}

bool ExternalLinks::Open(std::string_view name) {
    std::optional<std::string> url = Url(name);
    if (!url) {
        TolvaneLogger::Warning("Links - no address set for '" + std::string(name) + "'");
        return false;
    }
    if (!IsSafeWebAddress(*url)) {
        TolvaneLogger::Warning("Links - refused '" + std::string(name) + "': not an http(s) address: " + *url);
        return false;
    }
    // Reported before the opener runs, so the click counts even if opening then fails. With no
    // opener installed the result is false.
    if (IAnalytics* a = IAnalytics::Current()) a->LogLinkClick(name);
    return opener_ && opener_->Open(*url);
}

}  // namespace velmora
