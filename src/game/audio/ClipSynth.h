// ClipSynth: the game's sounds, made in code rather than shipped as files. Every clip name
// the audio managers play (SndKick, SndGoal, SndWindLoop, SndMusic, ...) is registered in
// the clip registry with a generator from here, so a clip costs nothing until first played.
// Clips are mono, 44.1 kHz, deterministic (fixed noise seeds), and peak low enough that the
// loudest volume scale a cue uses still does not clip.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/AudioClip.h"

namespace velmora {

class ClipSynth {
public:
    static constexpr int SAMPLE_RATE = 44100;

    // Every clip name this registers, in no particular order.
    static std::vector<std::string> ClipNames();
    // True for the clips that are meant to loop (wind, flame, control hum, music).
    static bool IsLoop(std::string_view name);
    // Builds one clip by name; an unknown name gives an empty clip.
    static AudioClip Make(std::string_view name);
    // Registers every clip with the registry; called once at start-up by a static
    // initialiser, and safe to call again (tests reset the registry's clips this way).
    static bool RegisterAll();
};

}  // namespace velmora
