/*
 * Drives the small animated parts of the match display. The combo badge, stars and hat-trick meter
 * are told of changes from outside and keep their own last state, while the ball's sparkle checks
 * the match each frame. Animators play the motion; the combo badge waits for an event from its
 * animator before changing picture, and the hat-trick meter empties itself through a delayed
 * routine.
 */
#include "game/match/HudWidgets.h"

#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/ParticleSystem.h"
#include "engine/Text.h"
#include "game/audio/AudioManagerLevels.h"
#include "game/match/GameEngineScript.h"
#include "game/uikit/UiAnimations.h"
#include "game/uikit/UiEasing.h"

namespace velmora {

// ---- HudCombo ----

void HudCombo::Start() {
    if (Animator* a = animator.Get())
        Listen(a->onAnimationEvent, [this](std::string_view e) {
            // The swap is left to this event, so after UpdateCombo stores a new factor the old
            // picture stays until the animation reaches it.
            if (e == UiAnimations::EVENT_SWAP) ApplyFactor();
        });
}

bool HudCombo::isShown() const {
    Animator* a = animator.Get();
    return a && a->GetBool(UiAnimations::IS_VISIBLE);
}

void HudCombo::UpdateCombo(int factor) {
    // Only a repeat of the top factor is ignored. A repeat of a lower one above 1 goes on and
    // pulses the badge again.
    if (factor == mcombo && factor == GameEngineScript::MAX_COMBO) return;
    mcombo = factor;
    Animator* a = animator.Get();
    // Without an animator no swap event can arrive, so the picture is changed directly.
    if (!a) {
        ApplyFactor();
        return;
    }
    // The picture is not touched here, so the badge keeps its last factor while it hides.
    // ApplyFactor likewise ignores factors below 2, which have no picture.
    if (factor <= 1) {
        a->SetBool(UiAnimations::IS_VISIBLE, false);
        return;
    }
    gameObject().SetActive(true);
    if (isShown())
        a->SetTrigger(UiAnimations::REDO_TRIGGER);
    else
        a->SetBool(UiAnimations::IS_VISIBLE, true);
}

void HudCombo::ApplyFactor() {
    if (mcombo < 2) return;
    // Factor 2 maps to index 0 and factor 3 to index 1. A factor past the end of a list keeps the
    // former sprite or colour, but the label still changes.
    size_t i = static_cast<size_t>(mcombo - 2);
    if (Image* img = imageCombo.Get()) {
        if (i < comboSprites.size()) img->sprite = comboSprites[i];
        if (i < comboColors.size()) img->color = comboColors[i];
    }
    if (Text* t = label.Get()) t->text = "x" + std::to_string(mcombo);
}

// ---- HudStarController ----

void HudStarController::SetLit(bool lit, bool animate) {
    // Lets callers refresh the stars freely: an unchanged one replays neither motion nor sound.
    if (lit == _enabled) return;
    _enabled = lit;
    if (Animator* a = animator.Get()) {
        a->SetBool(UiAnimations::IS_VISIBLE, lit);
        // Without the motion the star is simply there (or not) at once.
        if (!animate) a->Play(lit ? "Visible" : "Hidden");
    }
    if (animate)
        if (AudioManagerLevels* s = AudioManagerLevels::instance()) s->SndStarMeter();
}

// ---- HudHattrickControl ----

void HudHattrickControl::Start() {
    // The meter starts empty, without any motion (or full, when shown full before it woke).
    if (Image* bar = progressBar.Get()) bar->SetFillAmount(full_ ? 1.0f : resetValue);
}

float HudHattrickControl::progress() const {
    Image* bar = progressBar.Get();
    return bar ? bar->fillAmount() : 0.0f;
}

void HudHattrickControl::UpdateHattrick(int count) {
    full_ = false;
    // Counts of 1, 2 and 3 fill a third, two thirds and the whole bar; 0 empties it.
    if (Image* bar = progressBar.Get()) bar->SetFillAmount(static_cast<float>(count) / 3.0f);
    if (count >= 3) {
        if (Animator* a = animatorHat.Get()) a->SetTrigger(UiAnimations::SHOW);
        // A hidden meter (a level without hat tricks on show) has nothing to let the player
        // see full: it empties at once.
        if (isActiveAndEnabled())
            StartRoutine(DoReset());
        else if (Image* bar = progressBar.Get())
            bar->SetFillAmount(resetValue);
    }
}

void HudHattrickControl::SetFull() {
    full_ = true;
    if (Image* bar = progressBar.Get()) bar->SetFillAmount(1.0f);
    if (Animator* a = animatorHat.Get()) a->SetTrigger(UiAnimations::SHOW);
}

Routine HudHattrickControl::DoReset() {
    co_await WaitForSeconds{RESET_DELAY};
    if (Image* bar = progressBar.Get()) bar->SetFillAmount(resetValue);
}

// ---- HatTrickParticleController ----

void HatTrickParticleController::Update() {
    ParticleSystem* p = particles.Get();
    GameEngineScript* g = GameEngineScript::instance();
    if (!p || !g) return;
    bool on = g->isHatTrick() && g->player().isMe();
    // The isEmitting tests mean Play and Stop are called when the state has to change, not on each
    // frame.
    if (on && !p->isEmitting()) p->Play();
    if (!on && p->isEmitting()) p->Stop();
}

}  // namespace velmora
