// IAudioBackend: what plays the sound of AudioSource components. The engine owns a
// silent one unless a program installs another (the desktop's SDL mixer). Sources are
// named by their object id, so a backend never keeps a pointer to a component.
// Clips are named; the backend finds their samples in the clip registry.
#pragma once

#include <optional>
#include <string_view>

#include "engine/Object.h"

namespace velmora {

class AudioSource;

class IAudioBackend {
public:
    virtual ~IAudioBackend() = default;

    // Starts (or restarts) the source's own clip from its `time`.
    virtual void Play(const AudioSource& source) = 0;
    // Plays a clip over whatever the source is playing, at volume x volumeScale.
    virtual void PlayOneShot(const AudioSource& source, std::string_view clip, float volumeScale) = 0;
    // Stops everything the source plays (its clip and its one-shots).
    virtual void Stop(const AudioSource& source) = 0;
    virtual void Pause(const AudioSource& source) = 0;
    virtual void UnPause(const AudioSource& source) = 0;
    // Volume, pitch or mute changed (sent only on change).
    virtual void Refresh(const AudioSource& source) = 0;
    // The source is gone; drop whatever the backend keeps for it.
    virtual void Release(ObjectId source) = 0;
    // Seconds of a clip, or nothing for an unknown clip.
    virtual std::optional<float> ClipLength(std::string_view clip) const = 0;
};

}  // namespace velmora
