/*
 * Assigns unlocked boosts to a fixed set of buttons and hands over the boosts found during a
 * match. A button counts as free while it is hidden, so visibility is the only record of which
 * places are taken. A found boost passes from HandleOnUpdateCollectibles to RunCollectAnimation,
 * whose card starts GiveBoost when it lands. The stock change there raises OnBought, which brings
 * the panel back to ShowUnlockedBoosts.
 */
#include "game/boosts/BoostPanel.h"

#include "engine/Animator.h"
#include "engine/RectTransform.h"
#include "game/boosts/BoostCard.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "game/audio/AudioManagerLevels.h"
#include "game/boosts/BoostButtonIngame.h"
#include "game/boosts/BoostEngine.h"
#include "game/boosts/BoostShopDialog.h"
#include "game/boosts/CardCollectAnimController.h"
#include "game/common/TolvaneLogger.h"
#include "game/progression/GameData.h"

namespace velmora {

namespace {
// Seconds between the card's landing, or the decision to show none, and the boost being given.
constexpr float GIVE_DELAY = 0.1f;
}

void BoostPanel::Awake() {
    if (buttons.empty())
        for (BoostButtonIngame* b : gameObject().GetComponentsInChildren<BoostButtonIngame>(true)) buttons.emplace_back(b);
    // Everything must start hidden, since a visible button would be taken for one already in use.
    for (auto& h : buttons)
        if (BoostButtonIngame* b = h.Get()) b->gameObject().SetActive(false);
}

void BoostPanel::Start() {
    ShowUnlockedBoosts();
    RunIn();
    Listen(BoostShopDialog::OnBought, [this](BoostType) { ShowUnlockedBoosts(); });
    Listen(BoostEngine::OnBoostItemsCollected, this, &BoostPanel::HandleOnUpdateCollectibles);
    Listen(BoostButtonIngame::OnOpenBoostShop, [this](BoostType t) {
        if (BoostShopDialog* s = shop.Get()) s->Open(t);
    });
}

bool BoostPanel::Shown(const BoostButtonIngame* b) { return b && b->gameObject().activeSelf() && b->enabled(); }

void BoostPanel::ShowUnlockedBoosts() {
    for (BoostType t : ALL_BOOSTS) {
        // Skipping boosts that already have a button lets this run after every stock change
        // without making doubles.
        if (GameData::IsBoostLocked(t) || FindButtonIndex(t) >= 0) continue;
        int free = FindFirstFreeButtonIndex();
        // With no free button the search still returns 2, so the index alone proves nothing. The
        // range check catches a panel of two buttons, and the Shown check catches one where button
        // 2 is already in use.
        if (free < 0 || free >= maxButtonCount() || Shown(buttons[static_cast<size_t>(free)].Get())) return;
        ActivateButton(buttons[static_cast<size_t>(free)].Get(), t);
    }
}

void BoostPanel::ActivateButton(BoostButtonIngame* button, BoostType type) {
    if (!button) return;
    // The type is set first, so the button already carries it when it becomes active.
    button->SetType(type);
    button->gameObject().SetActive(true);
}

int BoostPanel::FindButtonIndex(BoostType t) const {
    // Only visible buttons are compared, so a type left on a hidden one never matches.
    for (int i = 0; i < maxButtonCount(); ++i)
        if (const BoostButtonIngame* b = buttons[static_cast<size_t>(i)].Get(); Shown(b) && b->type() == t) return i;
    return -1;
}

BoostButtonIngame* BoostPanel::ButtonFor(BoostType t) const {
    int i = FindButtonIndex(t);
    return i < 0 ? nullptr : buttons[static_cast<size_t>(i)].Get();
}

int BoostPanel::FindFirstFreeButtonIndex() const {
    for (int i = 0; i < maxButtonCount(); ++i)
        if (!Shown(buttons[static_cast<size_t>(i)].Get())) return i;
    TolvaneLogger::Error("ERROR BOOST BUTTON INDEX OUT OF BOUNDS " + std::to_string(maxButtonCount()));
    return 2;
}

bool BoostPanel::TryGetSelection(int index, BoostType& type) const {
    if (index >= 0 && index < maxButtonCount())
        if (const BoostButtonIngame* b = buttons[static_cast<size_t>(index)].Get(); Shown(b)) {
            type = b->type();
            return true;
        }
    // On failure the output is still set, to stop wind, so callers must go by the returned value.
    type = BoostType::KBoostStopWind;
    return false;
}

void BoostPanel::SetForceSelectionToFirst() {
    // Uses the same flag as EnableButtons, so whichever is called last wins; EnableButtons(true)
    // lifts this restriction.
    for (int i = 0; i < maxButtonCount(); ++i)
        if (BoostButtonIngame* b = buttons[static_cast<size_t>(i)].Get()) b->ignorePushes = i != 0;
}

void BoostPanel::EnableButtons(bool enable) {
    for (auto& h : buttons)
        if (BoostButtonIngame* b = h.Get()) b->ignorePushes = !enable;
}

void BoostPanel::RunIn() {
    if (Animator* a = GetComponent<Animator>()) a->SetBool("isVisible", true);
}

void BoostPanel::HandleOnUpdateCollectibles(BoostType boost, int count) {
    // One routine per boost, a second apart: a count of 3 starts cards after 0, 1 and 2 seconds,
    // and each gives one boost.
    for (int i = 0; i < count; ++i) StartRoutine(RunCollectAnimation(boost, static_cast<float>(i)));
}

Routine BoostPanel::RunCollectAnimation(BoostType boostType, float delay) {
    co_await WaitForSeconds{delay};
    Transform* parent = transform().parent();
    if (!parent || !engine().resources().HasTemplate(cardAnimation)) {
        // No card to show: the boost is still given.
        StartRoutine(GiveBoost(boostType));
        co_return;
    }
    GameObject* made = scene().Instantiate(cardAnimation, Vec3(0.0f), QuatIdentity(), parent);
    made->transform().SetSiblingIndex(0);
    made->SetActive(true);
    auto* fly = made->GetComponent<CardCollectAnimController>();
    if (!fly) co_return;
    if (auto* card = made->GetComponent<BoostCard>()) {
        card->ShowType(boostType);
        card->EnableProgressBar(false);
    }
    // The card flies to the buttons, so it is placed as the panel is.
    if (auto* mine = GetComponent<RectTransform>())
        if (auto* rt = made->GetComponent<RectTransform>()) rt->anchorMin = rt->anchorMax = mine->anchorMin;
    int index = FindButtonIndex(boostType);
    // A boost without a button flies to the first free one, found by the same search
    // ShowUnlockedBoosts uses.
    if (index < 0) index = FindFirstFreeButtonIndex();
    fly->from = flyFrom;
    fly->targets = buttonPositions;
    fly->SetIndex(index);
    fly->SetIcon(boostType);
    // The callback runs after this routine has ended, so it looks the panel up through a handle
    // and does nothing if the panel is gone.
    Handle<BoostPanel> self(this);
    fly->finishedCallback = [self, boostType] {
        if (BoostPanel* p = self.Get()) p->StartRoutine(p->GiveBoost(boostType));
    };
}

Routine BoostPanel::GiveBoost(BoostType boostType) {
    co_await WaitForSeconds{GIVE_DELAY};
    BoostEngine* engine = BoostEngine::instance();
    // A boost the local player already has running is only added to the stock; its remaining turns
    // stay as they are.
    if (engine && engine->IsUsingBoostPlayer1(boostType)) {
        BoostShopDialog::AddFreeBoosts(boostType, 1);
    } else {
        // One more in stock, and the boost starts.
        BoostShopDialog::AddFreeBoosts(boostType, 2);
        // UseBoost takes one of the two just added. A locked boost goes from -1 to 1 and then to
        // 0, so it stays unlocked; adding only one would end at -1, locked again.
        if (engine) engine->UseBoost(boostType);
    }
    if (AudioManagerLevels* a = AudioManagerLevels::instance()) a->SndCollectCard();
}

void BoostPanel::RemapReferences(const ReferenceMap& map) {
    for (auto& b : buttons) map.Remap(b);
    map.Remap(shop);
}

}  // namespace velmora
