// AudioManagerMusic: the menu music. It lives across scene loads until StopMusic() fades it
// out (entering a level), and follows the "music" setting.
#pragma once

#include <string>

#include "engine/AudioSource.h"
#include "game/common/Singleton.h"

namespace velmora {

class AudioManagerMusic : public Singleton<AudioManagerMusic> {
public:
    static constexpr float FADE_PER_SECOND = 0.2f;  // volume lost per second of game time

    AudioManagerMusic() { isPersistant = true; }

    std::string musicClip = "SndMusic";
    Handle<AudioSource> music;  // created on a child when the scene leaves it unset
    bool isMusicOn = true;

    void SetMusicSts(bool on);
    bool GetMusicSts() const { return isMusicOn; }
    bool isFadingOut() const { return fadingOut_; }

    // Fades the music out and then destroys the music object; does nothing when there is
    // no music manager.
    static void StopMusic();
    // Back in the menu before the fade ended: the music comes back up instead of dying out.
    void CancelFadeOut();

    void RemapReferences(const ReferenceMap& map) override { map.Remap(music); }

protected:
    void OnSingletonCreate() override;

private:
    Routine DoFadeOut();
    bool fadingOut_ = false;
    RoutineHandle fade_;
};

}  // namespace velmora
