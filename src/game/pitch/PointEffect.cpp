/*
 * Lends out floating score texts from a pool in the current scene. NewL finds or creates the pool,
 * takes an inactive text, places it and activates it; the caller then sets text and colour and
 * calls SetDestroyOnEnd, whose timer deactivates it again. The active flag is the only record of
 * whether a text is in use, so a text that is never deactivated is never reused.
 */
#include "game/pitch/PointEffect.h"

#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/TextMesh.h"

namespace velmora {

void PointEffect::Awake() {
    if (!textMesh) textMesh = GetComponentInChildren<TextMesh>(true);
}

// Returns null without an engine or when the template gives no PointEffect, so callers must check.
// Text and colour from the last use remain until the caller sets them.
PointEffect* PointEffect::NewL(const Vec3& position) {
    Engine* engine = Engine::Current();
    if (!engine) return nullptr;
    Scene& scene = engine->scene();
    PointEffectPool* pool = scene.FindObjectOfType<PointEffectPool>(true);
    if (!pool) pool = scene.CreateObject("PointEffectPool")->AddComponent<PointEffectPool>();
    PointEffect* fx = pool->Take();
    if (!fx) return nullptr;
    fx->transform().SetPosition(position);
    fx->useGradient_ = false;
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
}

}  // namespace velmora
