/*
 * Keeps one button in step with the boost engine and the player's stock. Start subscribes to the
 * engine's and the shop's events, and the handlers then drive the look: UpdateCount the badge,
 * UpdateProgressBar the turns left, ActivateBoost and SetInteractable the glow and the pressable
 * state. A press doesn't change the look by itself: OnUse asks the engine, and the button reacts
 * when OnUseBoost arrives for its type. ReadyForTurn decides on turn events whether it opens
 * again.
 */
#include "game/boosts/BoostButtonIngame.h"

#include <string>

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "game/boosts/BoostEngine.h"
#include "game/boosts/BoostShopDialog.h"
#include "game/progression/GConfig.h"
#include "game/progression/GameData.h"

namespace velmora {

namespace {
// Four turns fill a bar.
constexpr float BAR_PER_TURN = 0.25f;
constexpr Color DISABLED_TINT{0.55f, 0.58f, 0.65f, 0.85f};
constexpr Color STOCK_BADGE = Color::FromBytes(232, 72, 60);
constexpr Color BUY_BADGE = Color::FromBytes(64, 196, 72);
}  // namespace

void BoostButtonIngame::SetType(BoostType type) {
    type_ = type;
    UpdateBoostType();
}

void BoostButtonIngame::UpdateBoostType() {
    if (Image* icon = imageIcon.Get()) icon->sprite = GConfig::Get().GetIconBoost(type_);
    if (Image* bg = progressbarBackground.Get()) {
        BoostEngine* engine = BoostEngine::instance();
        int max = engine ? engine->GetMaxBoostTurns(type_) : 0;
        // The background marks the boost's longest run on the bar's own scale: a maximum of 3
        // turns fills 3 * 0.25 = 0.75. Without an engine it is empty.
        bg->SetFillAmount(static_cast<float>(max) * BAR_PER_TURN);
    }
    UpdateCount();
}

void BoostButtonIngame::UpdateCount() {
    int stock = GameData::GetBoosts(type_);
    if (Text* t = textCount.Get()) t->text = stock > 0 ? std::to_string(stock) : "+";
    if (Image* badge = countBadge.Get()) badge->color = stock > 0 ? STOCK_BADGE : BUY_BADGE;
}

void BoostButtonIngame::Start() {
    ActivateBoost(false);
    if (Image* bar = progressbar.Get()) bar->SetFillAmount(0.0f);
    if (Button* b = button.Get()) Listen(b->onClick, this, &BoostButtonIngame::OnUse);
    Listen(BoostEngine::OnUseBoost, this, &BoostButtonIngame::HandleOnUseBoost);
    Listen(BoostShopDialog::OnBought, this, &BoostButtonIngame::BoughtBoostHandler);
    Listen(BoostEngine::OnTurnEnded, this, &BoostButtonIngame::OnEndTurn);
    Listen(BoostEngine::OnKicked, this, &BoostButtonIngame::HandleOnStartKick);
    Listen(BoostEngine::OnTurnStarted, this, &BoostButtonIngame::HandleOnStartTurn);
}

// Reads the flag that SetInteractable writes; CanPress asks IsInteractable() instead and also
// honours ignorePushes.
bool BoostButtonIngame::Interactable() const {
    const Button* b = button.Get();
    return b && b->interactable;
}

void BoostButtonIngame::SetInteractable(bool on) {
    if (Button* b = button.Get()) b->interactable = on;
    // A button that can't be pressed now greys out, unless it glows with its running boost.
    const GameObject* e = effect.Get();
    bool running = e && e->activeSelf();
    if (Image* icon = imageIcon.Get()) icon->color = on || running ? Color::White() : DISABLED_TINT;
}

bool BoostButtonIngame::CanPress() const {
    const Button* b = button.Get();
    return !ignorePushes && b && b->IsInteractable();
}

void BoostButtonIngame::OnUse() {
    if (ignorePushes) return;
    // The opponent's turns are theirs: a boost started now would run for them. (A match the
    // opponent opens has no turn start before it to disable the buttons.)
    if (BoostEngine* engine = BoostEngine::instance(); engine && engine->activePlayer == 2) return;
    if (GameData::GetBoosts(type_) <= 0) {
        OnOpenBoostShop.Invoke(type_);
        return;
    }
    if (BoostEngine* engine = BoostEngine::instance()) engine->UseBoost(type_);
}

void BoostButtonIngame::ActivateBoost(bool active) {
    // Only a button on screen changes; a hidden one is set up when the panel shows it.
    if (!gameObject().activeInHierarchy()) return;
    // The effect must switch first, because SetInteractable reads its activeSelf to choose the
    // tint. The other way round, a boost just started would grey its icon.
    if (GameObject* e = effect.Get()) e->SetActive(active);
    SetInteractable(!active);
}

void BoostButtonIngame::UpdateProgressBar() {
    BoostEngine* engine = BoostEngine::instance();
    int left = engine ? engine->GetBoostTurnsLeftPlayer1(type_) : 0;
    if (Image* bar = progressbar.Get()) bar->SetFillAmount(static_cast<float>(left) * BAR_PER_TURN);
}

void BoostButtonIngame::HandleOnUseBoost(BoostType boost) {
    if (boost != type_) return;
    UpdateCount();
    UpdateProgressBar();
    ActivateBoost(true);
}

void BoostButtonIngame::BoughtBoostHandler(BoostType boost) {
    if (boost == type_) UpdateCount();
}

void BoostButtonIngame::ReadyForTurn() {
    BoostEngine* engine = BoostEngine::instance();
    // A boost still running for the local player keeps its glow and stays disabled, whoever's turn
    // it is.
    if (engine && engine->IsUsingBoostPlayer1(type_)) return;
    // Without an engine the button opens as on the player's own turn. On the opponent's turn only
    // the presses are blocked; the effect is left alone.
    if (!engine || engine->activePlayer != 2)
        ActivateBoost(false);
    else
        SetInteractable(false);
}

void BoostButtonIngame::OnEndTurn(bool gameOver) {
    // The bar is brought up to date even when the match is over, but the button then isn't opened
    // again.
    UpdateProgressBar();
    if (gameOver) return;
    ReadyForTurn();
}

void BoostButtonIngame::HandleOnStartTurn() { ReadyForTurn(); }

void BoostButtonIngame::HandleOnStartKick() {
    if (Interactable()) SetInteractable(false);
}

// Every handle of the class goes through the map, so a new one needs its own line here.
void BoostButtonIngame::RemapReferences(const ReferenceMap& map) {
    map.Remap(effect);
    map.Remap(button);
    map.Remap(textCount);
    map.Remap(progressbarBackground);
    map.Remap(progressbar);
    map.Remap(imageIcon);
    map.Remap(countBadge);
}

}  // namespace velmora
