/*
 * Turns each used boost into a card that flies in and settles in a slot. The routine waits,
 * instantiates the card, reserves a slot and leaves two chained callbacks: the end of the fly-in
 * initializes the card, and the end of the card frees the slot.
 */
#include "game/boosts/BoostCollectController.h"

#include "engine/Scene.h"
#include "engine/Transform.h"
#include "game/boosts/BoostCard.h"
#include "game/boosts/BoostEngine.h"
#include "game/boosts/CardCollectAnimController.h"
#include "game/common/TolvaneLogger.h"

namespace velmora {

void BoostCollectController::Start() { Listen(BoostEngine::OnUseBoost, this, &BoostCollectController::HandleOnUseBoost); }

void BoostCollectController::HandleOnUseBoost(BoostType boost) { StartRoutine(RunCollectAnimation(boost, CARD_DELAY)); }

// The same boost wins over an empty slot, hence two passes: with slot 0 empty and slot 1 showing
// this boost, the answer is 1. With neither it is -1.
int BoostCollectController::PickSlot(BoostType boostType) const {
    for (int i = 0; i < SLOTS; ++i)
        if (const BoostCard* c = slots[static_cast<size_t>(i)].Get(); c && c->type() == boostType) return i;
    for (int i = 0; i < SLOTS; ++i)
        if (!slots[static_cast<size_t>(i)].Get()) return i;
    return -1;
}

Routine BoostCollectController::RunCollectAnimation(BoostType boostType, float delay) {
    co_await WaitForSeconds{delay};
    GameObject* area = canvas.Get();
    if (!area || !engine().resources().HasTemplate(cardAnimation)) {
        TolvaneLogger::Warning("BoostCollectController - no card template " + cardAnimation);
        co_return;
    }
    GameObject* made = scene().Instantiate(cardAnimation, Vec3(0.0f), QuatIdentity(), &area->transform());
    made->transform().SetSiblingIndex(0);
    made->SetActive(true);
    auto* fly = made->GetComponent<CardCollectAnimController>();
    auto* card = made->GetComponent<BoostCard>();
    if (!fly || !card) co_return;
    fly->from = flyFrom;
    fly->targets = slotPositions;
    fly->SetIcon(boostType);
    card->ShowType(boostType);
    // The bars stay hidden during the flight; Initialize shows them on landing.
    card->EnableProgressBar(false);
    int slot = PickSlot(boostType);
    if (slot < 0) co_return;  // three other boosts show: the fly-in plays and goes
    // A card of the same boost already there stays on screen until its own end.
    slots[static_cast<size_t>(slot)] = card;
    fly->SetIndex(slot);
    // A card with a slot must outlive its fly-in, since it still has its turns to show.
    fly->destroyWhenFinished = false;
    // The callbacks run later, when the card or this controller may be gone, so they hold handles
    // and check them instead of keeping raw pointers.
    Handle<BoostCard> cardHandle(card);
    Handle<BoostCollectController> self(this);
    fly->finishedCallback = [cardHandle, self, slot, boostType] {
        BoostCard* c = cardHandle.Get();
        if (!c) return;
        c->Initialize(boostType);
        c->finishedCallback = [cardHandle, self, slot] {
            BoostCollectController* owner = self.Get();
            // A newer card of the same boost may have taken the slot meanwhile; the older one must
            // not empty it when it ends.
            if (owner && owner->slots[static_cast<size_t>(slot)].Get() == cardHandle.Get())
                owner->slots[static_cast<size_t>(slot)] = Handle<BoostCard>();
        };
    };
}

void BoostCollectController::RemapReferences(const ReferenceMap& map) { map.Remap(canvas); }

}  // namespace velmora
