/*
 * Shows the outcome of a kick by changing a light's picture, with an optional flash first.
 * UpdateStateTo moves the one shared flash onto this light and starts a routine that sets the new
 * state after the delay.
 */
#include "game/match/KickLightControl.h"

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"

namespace velmora {

void KickLightControl::SetState(LightState s) {
    _state = s;
    LightResources* res = LightResources::instance();
    // The enum value is the array index, so the sprites must stay in LightState order.
    if (Image* img = image.Get(); img && res) img->sprite = res->spritesHudLight[static_cast<size_t>(s)];
}

void KickLightControl::UpdateStateTo(LightState s) {
    LightResources* res = LightResources::instance();
    if (Image* flash = res ? res->flashImage.Get() : nullptr) {
        flash->transform().SetParent(&transform(), false);
        if (auto* rt = flash->GetComponent<RectTransform>()) rt->anchoredPosition = Vec2(0.0f);
        flash->gameObject().SetActive(true);
    }
    StartRoutine(DoFlash(s));
}

Routine KickLightControl::DoFlash(LightState s) {
    co_await WaitForSeconds{FLASH_SECONDS};
    SetState(s);
    // Another light may have taken the flash during the wait; the parent test leaves it on for
    // that one.
    if (LightResources* res = LightResources::instance())
        if (Image* flash = res->flashImage.Get(); flash && flash->transform().parent() == &transform())
            flash->gameObject().SetActive(false);
}

}  // namespace velmora
