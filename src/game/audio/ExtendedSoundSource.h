// ExtendedSoundSource: a looping channel that fades (the wind, the flame, the after-touch
// control hum). Fades run on real time so a paused match still fades its loops.
#pragma once

#include "engine/AudioSource.h"
#include "engine/Component.h"

namespace velmora {

class ExtendedSoundSource : public Behaviour<ExtendedSoundSource> {
public:
    static constexpr float FADE_TICK = 0.01f;  // seconds of real time per fade step

    Handle<AudioSource> source;  // the looping channel; found on this object when unset
    bool isPlaying = false;
    float originalVolume = 1.0f;
    float targetVolume = 1.0f;
    int fadeDirection = -1;
    float fadeoutSpeed = 0.2f;  // volume per second
    RoutineHandle fadeRoutine;

    // Cancels a fade (back to originalVolume), plays, marks playing.
    void Play();
    // Marks not playing, cancels the fade, stops.
    void Stop();
    // Marks not playing and lowers the volume frame by frame to 0, then stops and restores
    // originalVolume.
    void Fadeout();
    // Moves the volume towards v (0..1) at fadeoutSpeed per second, ending exactly on v.
    void FadeToVolume(float v);

    bool fading() const { return IsRoutineRunning(fadeRoutine); }

    void Awake() override;
    void RemapReferences(const ReferenceMap& map) override { map.Remap(source); }

private:
    void CancelFade();
    Routine DoFadeout();
    Routine DoFadeTo(float v);
};

}  // namespace velmora
