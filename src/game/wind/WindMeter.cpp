/*
 * Turns a signed wind into what the meter shows: the number and the propellor take its strength,
 * the arrow its sign. Awake takes the two animators from their objects. UpdateWind brings the
 * parts back after SetDisabled has hidden them, and BlowUp leaves just the particles on until the
 * next UpdateWind. A part whose handle is empty is skipped.
 */
#include "game/wind/WindMeter.h"

#include <algorithm>
#include <cmath>

#include "engine/Animator.h"
#include "engine/Text.h"
#include "game/common/NumberText.h"

namespace velmora {
namespace {

void Show(const Handle<GameObject>& h, bool on) {
    if (GameObject* o = h.Get()) o->SetActive(on);
}

}  // namespace

void WindMeter::Awake() {
    if (GameObject* a = arrow.Get()) arrowAnimator = a->GetComponent<Animator>();
    if (GameObject* p = propellor.Get()) propellorAnimator = p->GetComponent<Animator>();
}

void WindMeter::ShowNumber(float value) {
    shownWind_ = value;
    Text* text = windText.Get();
    if (!text) return;
    // One decimal at most: 3, 1.5, 4.5.
    text->text = ShortestText(std::round(value * 10.0f) / 10.0f);
}

void WindMeter::UpdateWind(float wind) {
    ShowNumber(std::abs(wind));
    GameObject* a = arrow.Get();
    if (a && a->activeSelf()) {
        if (Animator* anim = arrowAnimator.Get()) {
            // Positive wind blows towards world +x: the screen's left from the spot.
            anim->SetBool("windLeft", wind > 0.0f);
            anim->SetEnabled(true);
        }
    }
    // With maximumWind at 8, a wind of -2 gives (2 + 2) / 8 = 0.5. Zero is handled apart, or the
    // added 2 would keep the propellor turning.
    if (Animator* p = propellorAnimator.Get())
        p->speed = wind == 0.0f ? 0.0f : std::min((std::abs(wind) + 2.0f) / maximumWind, maximumWind);
    Show(arrow, true);
    Show(propellor, true);
    if (Text* t = windText.Get()) t->gameObject().SetActive(true);
    Show(particles, false);
    Show(panel, wind != 0.0f);
}

void WindMeter::BlowUp() {
    Show(particles, true);
    SetDisabled();
}

void WindMeter::SetDisabled() {
    Show(arrow, false);
    Show(propellor, false);
    if (Text* t = windText.Get()) t->gameObject().SetActive(false);
    Show(panel, false);
}

}  // namespace velmora
