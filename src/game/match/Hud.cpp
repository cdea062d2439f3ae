/*
 * Mirrors the running match onto the screen widgets. Start draws the first state and subscribes to
 * match and sync events; after that the handlers mostly read the current values back from
 * GameEngineScript, so a missed or repeated event does not add up to a wrong display. Endless mode
 * hides the combo, score meter and balls, and leaves out the handlers for combo and balls. Widgets
 * are reached through handles and tested before use, so a HUD lacking some of them still works.
 */
#include "game/match/Hud.h"

#include <algorithm>

#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "game/match/GameEngineScript.h"
#include "game/match/HudWidgets.h"
#include "game/online/SomeMediator.h"
#include "game/online/SyncService.h"
#include "game/uikit/UiAnimations.h"
#include "game/uikit/UiCountingNumber.h"

namespace velmora {

namespace {
void SetActive(const Handle<GameObject>& o, bool active) {
    if (GameObject* g = o.Get()) g->SetActive(active);
}
}  // namespace

// Any n other than 1 or 2 gives star3, so callers keep n within 1 to 3.
HudStarController* Hud::Star(int n) const { return n == 1 ? star1.Get() : n == 2 ? star2.Get() : star3.Get(); }

void Hud::Start() {
    GameEngineScript* g = GameEngineScript::instance();
    if (!g) return;
    bool endless = g->isEndless();
    if (endless) {
        SetActive(comboObject, false);
        SetActive(scoreMeterObject, false);
        SetActive(ballsObject, false);
    }
    if (UiCountingNumber* n = pointsText.Get()) n->Set(g->player().score);
    Listen(GameEngineScript::OnUpdatedScore, this, &Hud::UpdateScore);
    Listen(GameEngineScript::OnHatTrickUpdated, this, &Hud::HandleOnHatTrick);
    Listen(SyncService::OnScoreSyncComplete, this, &Hud::HandleOnScoreSyncComplete);
    if (!endless) {
        UpdateStarLocations();
        UpdateBallsLeft();
        UpdateFriends();
        Listen(GameEngineScript::OnUpdatedCombo, this, &Hud::UpdateCombo);
        Listen(GameEngineScript::OnUpdatedBalls, this, &Hud::UpdateBallsLeft);
    }
    if (HudHattrickControl* h = hattrick.Get()) h->gameObject().SetActive(g->isHatTricksEnabled());
    // The bar starts empty whatever the score is; the first UpdateScore fills it from the whole
    // score, not from the change.
    if (Image* bar = imagePointsProgress.Get()) bar->SetFillAmount(0.0f);
}

void Hud::UpdateScore(int) {
    GameEngineScript* g = GameEngineScript::instance();
    if (!g) return;
    int score = g->player().score;
    if (UiCountingNumber* n = pointsText.Get()) n->CountTo(score);
    GameObject* meter = scoreMeterObject.Get();
    // With the meter switched off, by Start in endless mode or by SetScoreActive, both the bar and
    // the stars are left alone. They catch up at the first score change after it is shown again.
    if (meter && meter->activeSelf()) {
        // A score of 96 out of 320 fills 0.3 of the bar. The test for a maximum above zero keeps
        // the division valid.
        if (Image* bar = imagePointsProgress.Get(); bar && g->GetMaxPoints() > 0)
            bar->SetFillAmount(static_cast<float>(score) / static_cast<float>(g->GetMaxPoints()));
        // Score changes within the delay start overlapping routines. That does no harm: each reads
        // the star count afresh, and SetLit ignores a star already in the wanted state.
        StartRoutine(DoUpdateStars());
    }
}

Routine Hud::DoUpdateStars() {
    co_await WaitForSeconds{STARS_DELAY};
    UpdateStars();
}

void Hud::UpdateStars() {
    GameEngineScript* g = GameEngineScript::instance();
    if (!g) return;
    int stars = g->GetStars();
    // With 2 stars earned, marks 1 and 2 are lit and mark 3 is dimmed, so a falling count also
    // puts marks out.
    for (int n = 1; n <= 3; ++n)
        if (HudStarController* s = Star(n)) s->SetLit(stars >= n, true);
}

void Hud::UpdateStarLocations() {
    GameEngineScript* g = GameEngineScript::instance();
    Image* bar = imagePointsProgress.Get();
    if (!g || !bar) return;
    const LevelConfig& cfg = g->GetLevelConfig();
    const float pct[3] = {cfg.starPercentage1, cfg.starPercentage2, cfg.starPercentage3};
    float height = bar->GetComponent<RectTransform>()->rect().height;
    for (int n = 1; n <= 3; ++n) {
        HudStarController* s = Star(n);
        if (!s) continue;
        auto* rt = s->GetComponent<RectTransform>();
        if (!rt) continue;
        // The clamp keeps a mark on the bar even if the record's fraction is outside 0 to 1. On a
        // bar 200 high, 0.3 puts the mark at 60.
        rt->anchoredPosition.y = std::clamp(pct[n - 1], 0.0f, 1.0f) * height;
    }
}

void Hud::UpdateBallsLeft() {
    GameEngineScript* g = GameEngineScript::instance();
    if (!g) return;
    int left = g->player().ballsLeft;
    if (Text* t = ballsText.Get()) t->text = std::to_string(left) + "/" + std::to_string(g->GetBallsMax());
    // Set on each refresh, so the pulse also ends if balls are gained: 2 left turns it on, 3 turns
    // it off.
    if (Animator* a = animatorBallsText.Get()) a->SetBool(UiAnimations::ATTENTION_ON, left <= BALLS_ATTENTION);
}

void Hud::UpdateCombo() {
    GameEngineScript* g = GameEngineScript::instance();
    if (HudCombo* c = comboImage.Get(); c && g) c->UpdateCombo(g->player().comboFactor);
}

void Hud::HandleOnHatTrick(int count) {
    if (HudHattrickControl* h = hattrick.Get()) h->UpdateHattrick(count);
}

void Hud::UpdateFriends() {
    // Friends' marks need the social network; with none installed they stay hidden.
    bool loggedIn = SomeMediator::networkEnabled();
    // Both marks are hidden before the early returns below, so a refresh that finds no login, no
    // maximum or fewer than two scores leaves no stale mark on screen.
    for (const Handle<HudFriendController>& f : {friend1, friend2})
        if (HudFriendController* c = f.Get()) c->gameObject().SetActive(false);
    if (!loggedIn) return;
    GameEngineScript* g = GameEngineScript::instance();
    SyncService* sync = SyncService::instance();
    Image* bar = imagePointsProgress.Get();
    if (!g || !sync || !bar || g->GetMaxPoints() <= 0) return;
    std::vector<SyncService::Score> scores = sync->GetRandom2(g->player().previousBest, g->GetLevelConfig().GetLevel());
    float height = bar->GetComponent<RectTransform>()->rect().height;
    HudFriendController* slots[2] = {friend1.Get(), friend2.Get()};
    // Takes at most two scores, one per slot. An empty slot is skipped along with its score, which
    // does not move on to the other slot.
    for (size_t i = 0; i < scores.size() && i < 2; ++i) {
        HudFriendController* c = slots[i];
        if (!c) continue;
        c->gameObject().SetActive(true);
        if (Text* t = c->label.Get()) t->text = std::to_string(scores[i].score);
        // The mark's height follows the same ratio as the bar's fill, capped at the top: with a
        // maximum of 320, a score of 160 sits halfway up and 400 sits at the full height.
        if (RectTransform* rt = c->rect.Get())
            rt->anchoredPosition.y =
                std::min(static_cast<float>(scores[i].score) / static_cast<float>(g->GetMaxPoints()), 1.0f) * height;
    }
}

void Hud::ShowHatTrickControl() {
    if (HudHattrickControl* h = hattrick.Get()) h->gameObject().SetActive(true);
}

void Hud::SetScoreActive(bool active) {
    SetActive(scoreMeterObject, active);
    SetActive(scoreNumberObject, active);
}

void Hud::SetBallsActive(bool active) { SetActive(ballsObject, active); }

}  // namespace velmora
