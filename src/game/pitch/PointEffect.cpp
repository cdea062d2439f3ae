#include "game/pitch/PointEffect.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/SpriteRenderer.h"
#include "engine/TextMesh.h"
#include "engine/Time.h"

namespace velmora {

void PointEffect::Awake() {
    if (!textMesh) textMesh = GetComponentInChildren<TextMesh>(true);
    if (!coinIcon) coinIcon = GetComponentInChildren<SpriteRenderer>(true);
}

void PointEffect::OnEnable() {
    age_ = 0.0f;
    base_ = transform().localPosition;
    Animate();
}

void PointEffect::Update() {
    age_ += time().deltaTime();
    Animate();
}

// Pops in a little too big, settles, rises and fades out over its last third.
void PointEffect::Animate() {
    const float t = std::clamp(age_ / SHOW_SECONDS, 0.0f, 1.0f);
    const float pop = age_ < 0.12f ? 0.4f + 0.9f * (age_ / 0.12f) : 1.0f + 0.3f * std::max(0.0f, 1.0f - (age_ - 0.12f) / 0.15f);
    transform().localScale = Vec3(std::max(pop, 0.01f));
    transform().localPosition = base_ + Vec3(0.0f, RISE * (1.0f - (1.0f - t) * (1.0f - t)), 0.0f);
    const float fade = t < 0.66f ? 1.0f : std::max(0.0f, 1.0f - (t - 0.66f) / 0.34f);
    if (TextMesh* m = textMesh.Get()) {
        m->color.a = fade;
        m->outlineColor.a = 0.8f * fade;
    }
    if (SpriteRenderer* icon = coinIcon.Get()) icon->color.a = fade;
}

PointEffect* PointEffect::NewL(const Vec3& position) {
    Engine* engine = Engine::Current();
    if (!engine) return nullptr;
    Scene& scene = engine->scene();
    PointEffectPool* pool = scene.FindObjectOfType<PointEffectPool>(true);
    if (!pool) pool = scene.CreateObject("PointEffectPool")->AddComponent<PointEffectPool>();
    PointEffect* fx = pool->Take();
    if (!fx) return nullptr;
    // Texts shown together stack upwards instead of running into one blob.
    // Each pass can only lift it over one more live text, so as many passes as texts do.
    Vec3 at = position;
    bool moved = true;
    for (size_t pass = 0; moved && pass <= pool->items.size(); ++pass) {
        moved = false;
        for (const Handle<PointEffect>& h : pool->items) {
            const PointEffect* other = h.Get();
            if (!other || other == fx || !other->gameObject().activeSelf()) continue;
            const Vec3 o = other->transform().position();
            if (std::abs(o.x - at.x) < 1.6f && std::abs(o.z - at.z) < 1.6f && std::abs(o.y - at.y) < LINE) {
                at.y = o.y + LINE * 1.01f;
                moved = true;
            }
        }
    }
    fx->transform().SetPosition(at);
    fx->useGradient_ = false;
    fx->ShowCoin(false);
    fx->gameObject().SetActive(true);
    return fx;
}

PointEffect* PointEffectPool::Take() {
    for (const Handle<PointEffect>& h : items)
        if (PointEffect* fx = h.Get(); fx && !fx->gameObject().activeSelf()) return fx;
    GameObject* o = scene().Instantiate(PointEffect::TEMPLATE, Vec3(0.0f), QuatIdentity(), &transform());
    PointEffect* fx = o ? o->GetComponent<PointEffect>() : nullptr;
    if (!fx) return nullptr;
    // Inactive like a reused one, so Take leaves the activating to NewL.
    o->SetActive(false);
    items.push_back(fx);
    return fx;
}

int PointEffectPool::liveCount() const {
    int n = 0;
    // Handles whose text is gone read as null and are not counted.
    for (const Handle<PointEffect>& h : items)
        if (PointEffect* fx = h.Get(); fx && fx->gameObject().activeSelf()) ++n;
    return n;
}

void PointEffect::SetText(const std::string& text) {
    text_ = text;
    if (TextMesh* t = textMesh.Get()) t->text = text;
}

void PointEffect::SetCoins(int amount) {
    SetText("+" + std::to_string(amount));
    ShowCoin(true);
}

// The coin sits at the number's left; the number starts beside it.
void PointEffect::ShowCoin(bool show) {
    coin_ = show;
    if (SpriteRenderer* icon = coinIcon.Get()) icon->gameObject().SetActive(show);
    if (TextMesh* t = textMesh.Get()) t->anchor = show ? TextAnchor::MiddleLeft : TextAnchor::MiddleCenter;
}

void PointEffect::SetTextColor(const Color& color) {
    color_ = color;
    useGradient_ = false;
    if (TextMesh* t = textMesh.Get()) t->color = color;
}

void PointEffect::SetTextColorGradient(const ColorGradient& gradient) {
    // A 3D text has one colour: the middle of the gradient stands for it.
    color_ = gradient.Evaluate(0.5f);
    useGradient_ = true;
    if (TextMesh* t = textMesh.Get()) t->color = color_;
}

void PointEffect::SetDestroyOnEnd() { StartRoutine(DoDestroyOnEnd()); }

Routine PointEffect::DoDestroyOnEnd() {
    co_await WaitForSeconds{SHOW_SECONDS};
    DestroyMe();
}

// Deactivating also stops the pending timers, so a reused text starts clean.
void PointEffect::DestroyMe() { gameObject().SetActive(false); }

void PointEffect::RemapReferences(const ReferenceMap& map) {
    map.Remap(textMesh);
    map.Remap(coinIcon);
}

}  // namespace velmora
