// KickLightControl: one light per kick in a multiplayer player panel — unset until the kick
// is decided, then a flash and the light turns to success or failed. LightResources is the
// scene's one set of light pictures and the flash they share.
#pragma once

#include <array>
#include <string>

#include "engine/Component.h"
#include "game/common/Singleton.h"

namespace velmora {

class Image;

enum class LightState { Unset = 0, Success = 1, Failed = 2 };

class LightResources : public Singleton<LightResources> {
public:
    std::array<std::string, 3> spritesHudLight;  // by LightState
    Handle<Image> flashImage;
};

class KickLightControl : public Behaviour<KickLightControl> {
public:
    // The flash shows this long before the light changes under it.
    static constexpr float FLASH_SECONDS = 0.25f;

    Handle<Image> image;

    LightState state() const { return _state; }
    void SetState(LightState s);
    // The flash moves over this light, and the light turns to `s` as it goes out.
    void UpdateStateTo(LightState s);

private:
    Routine DoFlash(LightState s);
    LightState _state = LightState::Unset;
};

}  // namespace velmora
