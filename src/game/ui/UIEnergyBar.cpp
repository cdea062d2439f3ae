/*
 * Keeps the energy display current from two sources: a loop that redraws every REFRESH seconds for
 * the countdown, and the energy signal for immediate changes. Both end in Refresh, which reads the
 * pool anew, so the bar stores no energy value of its own. The signal's amount serves just to
 * choose an animation.
 */
#include "game/ui/UIEnergyBar.h"

#include "engine/GameObject.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "game/progression/EnergyManager.h"
#include "game/ui/EnergyShopDialog.h"
#include "game/uikit/DialogHandler.h"

namespace velmora {

void UIEnergyBar::Start() {
    if (!EnergyManager::instance()) {
        gameObject().SetActive(false);
        return;
    }
    Listen(EnergyManager::OnEnergyChanged, this, &UIEnergyBar::HandleOnEnergyChanged);
}

void UIEnergyBar::OnEnable() {
    if (!EnergyManager::instance()) return;
    // Draws at once because the loop waits a full interval before its first refresh.
    Refresh();
    refresh_ = StartRoutine(DoRefresh());
}

Routine UIEnergyBar::DoRefresh() {
    while (true) {
        co_await WaitForSecondsRealtime{REFRESH};
        Refresh();
    }
}

void UIEnergyBar::Refresh() {
    EnergyManager* energy = EnergyManager::instance();
    if (!energy) return;
    if (Text* t = textPercentage.Get()) {
        t->text = std::to_string(energy->GetAttemptsAvailable()) + "/" + std::to_string(energy->GetMaxAttempts());
        t->color = energy->IsEnoughEnergyForGame() ? Color::White() : colorNotEnough;
    }
    bool full = energy->IsFull();
    if (GameObject* timer = timerObject.Get()) timer->SetActive(!full);
    if (!full)
        if (Text* t = textTimer.Get()) t->text = EnergyShopDialog::Clock(EnergyShopDialog::SecondsToNextStart(*energy));
}

void UIEnergyBar::HandleOnEnergyChanged(float change) {
    Refresh();
    // A gain of exactly 3 or less updates the numbers without a pulse; a loss of any size plays
    // the spend animation.
    if (change > 3.0f) StartRoutine(DoPulse());
    if (change < 0.0f) StartRoutine(DoSpend());
}

// Eight steps of 0.15 s, 1.2 s in all: even steps enlarge the label to 1.25, odd ones return it to
// 1. The handle is resolved again after each wait because the label may be gone by then.
Routine UIEnergyBar::DoPulse() {
    Text* label = textPercentage.Get();
    if (!label) co_return;
    Handle<Text> held(label);
    for (int i = 0; i < PULSES * 2; ++i) {
        if (Text* t = held.Get()) t->transform().localScale = Vec3(i % 2 == 0 ? PULSE_SCALE : 1.0f);
        co_await WaitForSecondsRealtime{PULSE_STEP};
    }
    if (Text* t = held.Get()) t->transform().localScale = Vec3(1.0f);
}

Routine UIEnergyBar::DoSpend() {
    GameObject* shown = energyAnimation.Get();
    if (!shown) co_return;
    shown->SetActive(true);
    co_await WaitForSecondsRealtime{SPEND_SHOWN};
    // Looked up again rather than using `shown`, which may no longer be valid after the wait.
    if (GameObject* s = energyAnimation.Get()) s->SetActive(false);
}

void UIEnergyBar::OnPressed() {
    if (DialogHandler* shop = energyShop.Get()) shop->Open();
}

void UIEnergyBar::RemapReferences(const ReferenceMap& map) {
    map.Remap(textPercentage);
    map.Remap(textTimer);
    map.Remap(timerObject);
    map.Remap(energyAnimation);
    map.Remap(energyShop);
}

}  // namespace velmora
