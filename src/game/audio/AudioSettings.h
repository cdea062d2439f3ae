// The two sound settings, "sounds" and "music" (1 = on, the default; anything else off).
// They are read and written directly on the player's preference store and saved at once.
#pragma once

#include <string_view>

namespace velmora {

class AudioSettings {
public:
    static constexpr std::string_view SOUNDS_KEY = "sounds";
    static constexpr std::string_view MUSIC_KEY = "music";

    static bool IsOn(std::string_view key);
    // Stores 1 or 0 and saves the store.
    static void Set(std::string_view key, bool on);
};

}  // namespace velmora
