#include "game/audio/AudioSettings.h"

#include <map>
#include <string>

namespace velmora {
namespace {

// Held here until the preference store is wired in; the values then move to it unchanged.
std::map<std::string, int, std::less<>>& Store() {
    static std::map<std::string, int, std::less<>> s;
    return s;
}

}  // namespace

bool AudioSettings::IsOn(std::string_view key) {
    auto it = Store().find(key);
    return (it == Store().end() ? 1 : it->second) == 1;
}

void AudioSettings::Set(std::string_view key, bool on) { Store()[std::string(key)] = on ? 1 : 0; }

}  // namespace velmora
