#include "game/audio/AudioSettings.h"

#include "engine/PrefsStore.h"

namespace velmora {

// The two keys sit directly on the process's store, beside the player data.
bool AudioSettings::IsOn(std::string_view key) {
    return Prefs::Store().GetInt(key, 1) == 1;
}

void AudioSettings::Set(std::string_view key, bool on) {
    PrefsStore& store = Prefs::Store();
    store.SetInt(key, on ? 1 : 0);
    store.Save();
}

}  // namespace velmora
