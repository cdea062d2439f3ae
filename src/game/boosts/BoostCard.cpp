/*
 * Runs a boost's card from landing to removal. Initialize fills the bars and starts listening for
 * turn ends; each of those refreshes the bar from the engine's count. When no turns are left,
 * UpdateProgressBar reports through finishedCallback and calls DoDestroy, after which Update only
 * plays the exit.
 */
#include "game/boosts/BoostCard.h"

#include "engine/CanvasGroup.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/Text.h"
#include "game/boosts/BoostEngine.h"
#include "game/localization/LanguageController.h"

namespace velmora {

namespace {
constexpr float BAR_PER_TURN = 0.25f;
}

void BoostCard::ShowType(BoostType type) {
    boostType = type;
    if (Text* t = textName.Get()) t->text = LanguageController::GetBoostName(static_cast<int>(type));
}

void BoostCard::Initialize(BoostType type) {
    ShowType(type);
    initialized_ = true;
    EnableProgressBar(true);
    BoostEngine* engine = BoostEngine::instance();
    // Both bars start at the boost's maximum, not at the turns left: 2 turns give 0.5. The first
    // turn end brings in the real count.
    float full = static_cast<float>(engine ? engine->GetMaxBoostTurns(type) : 0) * BAR_PER_TURN;
    if (Image* bg = progressbarBackground.Get()) bg->SetFillAmount(full);
    if (Image* bar = progressbar.Get()) bar->SetFillAmount(full);
    Listen(BoostEngine::OnTurnEnded, this, &BoostCard::HandleOnEndTurn);
    // The shine lies exactly over the card.
    if (Image* shine = shineEffect.Get()) {
        if (GameObject* c = card.Get()) {
            auto* from = c->GetComponent<RectTransform>();
            auto* to = shine->gameObject().GetComponent<RectTransform>();
            if (from && to) {
                to->anchorMin = from->anchorMin;
                to->anchorMax = from->anchorMax;
                to->anchoredPosition = from->anchoredPosition;
                to->sizeDelta = from->sizeDelta;
            }
        }
        shine->gameObject().SetActive(true);
    }
}

void BoostCard::EnableProgressBar(bool enable) {
    if (Image* bg = progressbarBackground.Get()) bg->gameObject().SetActive(enable);
    if (Image* bar = progressbar.Get()) bar->gameObject().SetActive(enable);
}

void BoostCard::UpdateProgressBar() {
    BoostEngine* engine = BoostEngine::instance();
    // No engine counts as 0 turns left, so the card then ends as if its boost had run out.
    int left = engine ? engine->GetBoostTurnsLeftPlayer1(boostType) : 0;
    if (Image* bar = progressbar.Get()) bar->SetFillAmount(static_cast<float>(left) * BAR_PER_TURN);
    if (left > 0) return;
    if (finishedCallback) {
        // The callback is moved out and cleared before it runs, so it fires once and can't be
        // destroyed or replaced while it is executing.
        std::function<void()> done = std::move(finishedCallback);
        finishedCallback = nullptr;
        done();
    }
    if (Image* shine = shineEffect.Get()) shine->gameObject().SetActive(false);
    DoDestroy();
}

void BoostCard::HandleOnEndTurn(bool) { UpdateProgressBar(); }

void BoostCard::DoDestroy() {
    // A second call would restart the exit and schedule another Destroy.
    if (out_) return;
    // "out": the card shrinks and fades over its last second, then goes.
    out_ = true;
    outT_ = 0.0f;
    // The object lives on for OUT_SECONDS; without this, turn ends in that time would still reach
    // UpdateProgressBar.
    StopListening();
    scene().Destroy(&gameObject(), OUT_SECONDS);
}

void BoostCard::Update() {
    if (!out_) return;
    outT_ += time().unscaledDeltaTime();
    // The exit takes 0.6 of OUT_SECONDS, so 0.6 s: at 0.3 s k is 0.5, the scale 0.75 and the alpha
    // 0.5. From 0.6 s on the card stays at half size and alpha 0 until it is destroyed.
    float k = std::min(1.0f, outT_ / (OUT_SECONDS * 0.6f));
    GameObject* target = card.Get() ? card.Get() : &gameObject();
    target->transform().localScale = Vec3(1.0f - 0.5f * k, 1.0f - 0.5f * k, 1.0f);
    if (auto* group = target->GetComponent<CanvasGroup>()) group->alpha = 1.0f - k;
}

void BoostCard::RemapReferences(const ReferenceMap& map) {
    map.Remap(progressbar);
    map.Remap(progressbarBackground);
    map.Remap(shineEffect);
    map.Remap(card);
    map.Remap(textName);
}

}  // namespace velmora
