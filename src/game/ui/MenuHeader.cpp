/*
 * Plays the menu's gains as icons that fly into their counters. DoCommitGains feeds Fly with the
 * uncommitted gains of a match, and HandleChange feeds it with gains made while the menu is open.
 * Fly queues entries in flights_, Update moves them, and the first icon of a stream calls Arrive,
 * which counts the counter up and clears the uncommitted amount. The nodes in flights_ are kept
 * after landing and used again.
 */
#include "game/ui/MenuHeader.h"

#include <cmath>

#include "engine/Time.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "game/audio/AudioManagerMenu.h"
#include "game/progression/ResourceManager.h"
#include "game/ui/CountingText.h"

namespace velmora {

int MenuHeader::Value(Kind kind) const {
    ResourceManager& w = ResourceManager::instance();
    switch (kind) {
        case STARS: return w.GetStars();
        case TROPHIES: return w.GetTrophies();
        case COINS: return w.GetCoins();
        case GOLD_BALLS: return w.GetGoldBalls();
        default: return 0;
    }
}

void MenuHeader::Start() {
    ResourceManager& w = ResourceManager::instance();
    // The order must follow Kind, which indexes counters. Gold balls have no uncommitted part
    // here, so their counter starts at the full value.
    const int start[KINDS] = {w.GetStarsExcludeUncommitted(), w.GetTrophiesExcludeUncommitted(),
                              w.GetCoinsExcludeUncommited(), w.GetGoldBalls()};
    for (int k = 0; k < KINDS; ++k)
        if (CountingText* c = counters[k].Get()) c->SetValue(start[k]);
    Listen(ResourceManager::OnCoinsChanged, [this](int change) { HandleChange(COINS, change); });
    Listen(ResourceManager::OnGoldBallsChanged, [this](int change) { HandleChange(GOLD_BALLS, change); });
    Listen(ResourceManager::OnTrophiesChanged, [this](int change) { HandleChange(TROPHIES, change); });
    StartRoutine(DoCommitGains());
}

Routine MenuHeader::DoCommitGains() {
    committing_ = true;
    ResourceManager& w = ResourceManager::instance();
    co_await NextFrame{};  // the layout is known once the first frame ran
    // The waits are timed and don't ask whether the icons have landed. With five stars the last
    // icon starts after about 0.2 s and lands at about 0.8 s, while the wait is 5 / 10 + 0.9 = 1.4
    // s.
    if (int stars = w.GetStarsUncommitted(); stars > 0) {
        Fly(STARS, stars);
        co_await WaitForSeconds{static_cast<float>(stars) / 10.0f + 0.9f};
    }
    if (int trophies = w.GetTophiesUncommitted(); trophies > 0) {
        Fly(TROPHIES, trophies);
        co_await WaitForSeconds{1.3f};
    }
    if (int coins = w.GetCoinsUncommitted(); coins > 0) {
        Fly(COINS, CoinParticles(coins));
        co_await WaitForSeconds{1.0f};
    }
    // The flag falls by the clock: ten coin icons need 9 * 0.05 + 0.6 = 1.05 s, so flying() can
    // still be above zero here.
    committing_ = false;
}

void MenuHeader::HandleChange(Kind kind, int change) {
    CountingText* c = counters[kind].Get();
    if (!c) return;
    if (change < 0) {
        c->CountTo(Value(kind));
        return;
    }
    if (change == 0) return;
    Fly(kind, MENU_GAIN_PARTICLES);
    // The counter follows when the icons land, not when the first one does.
    StartRoutine(DoCountLater(kind, kind == GOLD_BALLS ? MENU_GOLD_BALLS_DELAY : MENU_COINS_DELAY));
}

Routine MenuHeader::DoCountLater(Kind kind, float delay) {
    co_await WaitForSeconds{delay};
    // Value is read after the wait, so further changes made during the delay are counted in.
    if (CountingText* c = counters[kind].Get()) c->CountTo(Value(kind));
}

Vec2 MenuHeader::CounterPosition(Kind kind) const {
    RectTransform* layer = flyLayer.Get();
    CountingText* c = counters[kind].Get();
    if (!layer || !c) return flyFrom;
    RectTransform* rt = c->GetComponent<RectTransform>();
    if (!rt) return flyFrom;
    // The counter need not share a parent with the icons, so its centre goes through screen space
    // into the layer's own units.
    return layer->ComputeLayout().ToLocal(rt->GetScreenRect().center());
}

void MenuHeader::Fly(Kind kind, int particles) {
    RectTransform* layer = flyLayer.Get();
    bool first = true;
    for (int i = 0; i < particles; ++i) {
        if (!layer) {
            // Nowhere to fly: the gain lands at once.
            if (first) Arrive(kind);
            return;
        }
        Flight* slot = nullptr;
        // Takes a finished flight whose node still exists; with none free, a new icon is made.
        // slot points into flights_, so it has to be taken after push_back, which may move the
        // elements.
        for (Flight& f : flights_)
            if (!f.active && f.node.Get()) slot = &f;
        if (!slot) {
            GameObject* o = scene().CreateObject("FlyingIcon", &layer->transform());
            auto* rt = o->AddComponent<RectTransform>();
            rt->SetAnchored({0.5f, 0.5f}, flyFrom, {34.0f, 34.0f});
            auto* img = o->AddComponent<Image>();
            img->raycastTarget = false;
            flights_.push_back({});
            slot = &flights_.back();
            slot->node = rt;
        }
        Image* img = slot->node.Get()->GetComponent<Image>();
        img->sprite = icons[kind];
        // A little spread, so a stream reads as many coins and not one.
        float spread = static_cast<float>((i * 37) % 9 - 4) * 14.0f;
        // The offsets depend on i alone: icon 0 starts at (-56, -30) from flyFrom, icon 1 at (-42,
        // 10).
        slot->from = flyFrom + Vec2(spread, static_cast<float>((i * 53) % 7 - 3) * 10.0f);
        slot->to = CounterPosition(kind);
        slot->at = static_cast<float>(i) * PARTICLE_GAP;
        slot->t = 0.0f;
        slot->kind = kind;
        slot->first = first;
        slot->active = true;
        slot->node.Get()->gameObject().SetActive(false);
        first = false;
    }
}

void MenuHeader::Update() {
    float dt = time().unscaledDeltaTime();
    for (Flight& f : flights_) {
        if (!f.active) continue;
        RectTransform* rt = f.node.Get();
        if (!rt) {
            f.active = false;
            continue;
        }
        if (f.at > 0.0f) {
            f.at -= dt;
            continue;
        }
        rt->gameObject().SetActive(true);
        f.t += dt / FLY_SECONDS;
        float t = std::min(f.t, 1.0f);
        float arc = std::sin(t * 3.14159265f) * 60.0f;
        // Squaring t makes the icon start slowly and speed up: at t 0.5 it has covered a quarter
        // of the way, and the arc adds (-60, 18). The sine is zero at both ends, so the icon still
        // finishes on its target.
        rt->anchoredPosition = f.from + (f.to - f.from) * (t * t) + Vec2(-arc, arc * 0.3f);
        rt->transform().localScale = Vec3(1.2f - 0.5f * t);
        if (t >= 1.0f) {
            f.active = false;
            rt->gameObject().SetActive(false);
            if (f.first) Arrive(f.kind);
        }
    }
}

// Clearing the uncommitted amount here, and not in DoCommitGains, keeps a gain pending until its
// first icon has landed.
void MenuHeader::Arrive(Kind kind) {
    ResourceManager& w = ResourceManager::instance();
    if (CountingText* c = counters[kind].Get()) c->CountTo(Value(kind));
    AudioManagerMenu* audio = AudioManagerMenu::instance();
    switch (kind) {
        case STARS:
            w.ResetUncommittedStars();
            if (audio) audio->SndHudStarInsert();
            break;
        case TROPHIES: w.ResetUncommittedTrophies(); break;
        case COINS:
            w.ResetUncommittedCoins();
            if (audio) audio->SndHudCoinInsert();
            break;
        default: break;
    }
}

int MenuHeader::flying() const {
    int n = 0;
    for (const Flight& f : flights_) n += f.active ? 1 : 0;
    return n;
}

void MenuHeader::RemapReferences(const ReferenceMap& map) {
    for (auto& c : counters) map.Remap(c);
    map.Remap(flyLayer);
}

}  // namespace velmora
