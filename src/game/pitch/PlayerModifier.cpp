/*
 * Dresses a footballer figure: it sets the shirt texture and hangs hats and special items, built
 * from simple meshes, on the figure's bones. Each wearable has a tagged root object and a handle,
 * so repeating the same outfit builds nothing twice. A main character reads the equipped items at
 * Start, and a once-a-second check follows the timed ones. A copy dressed as an opponent is first
 * stripped by tag, then given a fixed outfit, and no longer follows the equipped items.
 */
#include "game/pitch/PlayerModifier.h"

#include <initializer_list>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/MeshRenderer.h"
#include "game/common/TolvaneLogger.h"
#include "game/match/PlayerController.h"
#include "game/pitch/Footballer.h"
#include "game/progression/GConfig.h"

namespace velmora {

namespace {

Color B(int r, int g, int b) { return Color::FromBytes(r, g, b); }

// One low-poly piece of a wearable model, placed in its parent's space.
GameObject* Piece(GameObject& parent, const char* mesh, Vec3 at, Vec3 scale, Color color, Vec3 euler = Vec3(0.0f)) {
    GameObject* o = parent.scene().CreateObject(mesh, &parent.transform());
    // The layer is handed down from bone to root to piece, so the whole model stays on the
    // figure's layer.
    o->layer = parent.layer;
    o->transform().localPosition = at;
    o->transform().localScale = scale;
    o->transform().localRotation = Euler(euler);
    auto* r = o->AddComponent<MeshRenderer>(mesh, color);
    r->castShadows = false;
    return o;
}

// Empty parent for one wearable. RemoveWearableModels finds it by its tag, and the update methods
// destroy only this object, the pieces being its children.
GameObject* Root(GameObject& parent, const std::string& name) {
    GameObject* o = parent.scene().CreateObject(name, &parent.transform());
    o->layer = parent.layer;
    o->tag = PlayerModifier::WEARABLE_TAG;
    return o;
}

// The head's crown stands at y 0.31 over the neck; its widest part is about 0.11 round.
constexpr float CROWN = 0.3f;

// Heights are offsets from CROWN, so changing that constant shifts all the hats together. The
// magician's brim, for example, sits at y 0.28 and its tube is centred at 0.4. An id without a
// case adds no pieces.
void HatPieces(GameObject& h, HatId id) {
    switch (id) {
        case HatId::MagicianHat:
            Piece(h, "Cylinder", {0, CROWN - 0.02f, 0}, {0.34f, 0.01f, 0.34f}, B(25, 25, 30));
            Piece(h, "Cylinder", {0, CROWN + 0.1f, 0}, {0.2f, 0.11f, 0.2f}, B(25, 25, 30));
            Piece(h, "Cylinder", {0, CROWN + 0.02f, 0}, {0.205f, 0.02f, 0.205f}, B(200, 30, 40));
            break;
        case HatId::FunnelHat:
            Piece(h, "Cone", {0, CROWN + 0.06f, 0}, {0.26f, 0.2f, 0.26f}, B(190, 195, 205));
            Piece(h, "Cylinder", {0, CROWN + 0.2f, 0}, {0.04f, 0.05f, 0.04f}, B(160, 165, 175));
            break;
        case HatId::VikingHat:
            Piece(h, "Sphere", {0, CROWN - 0.06f, 0}, {0.25f, 0.2f, 0.25f}, B(150, 150, 160));
            Piece(h, "Cylinder", {0, CROWN - 0.07f, 0}, {0.255f, 0.015f, 0.255f}, B(140, 90, 40));
            // The horns mirror each other and lean outwards: at side 1 the cone sits at x 0.14 and
            // turns -50 degrees about z, which tips its top towards +x.
            for (float side : {-1.0f, 1.0f})
                Piece(h, "Cone", {0.14f * side, CROWN, 0}, {0.05f, 0.1f, 0.05f}, B(245, 235, 210), {0, 0, -50.0f * side});
            break;
        case HatId::ArmyHelmet:
            Piece(h, "Sphere", {0, CROWN - 0.05f, 0}, {0.26f, 0.17f, 0.28f}, B(85, 100, 55));
            Piece(h, "Cylinder", {0, CROWN - 0.06f, 0}, {0.3f, 0.01f, 0.32f}, B(75, 88, 48));
            break;
        case HatId::EnergyHat:
            Piece(h, "Sphere", {0, CROWN - 0.05f, 0}, {0.24f, 0.16f, 0.24f}, B(250, 210, 30));
            Piece(h, "Box", {0, CROWN - 0.07f, 0.12f}, {0.18f, 0.015f, 0.1f}, B(30, 110, 220));
            Piece(h, "Box", {0, CROWN + 0.045f, 0.03f}, {0.03f, 0.06f, 0.03f}, B(30, 110, 220), {0, 0, 25});
            break;
        case HatId::GayHat: {
            const Color rainbow[] = {B(230, 40, 40), B(250, 140, 20), B(250, 220, 40), B(50, 180, 70), B(40, 110, 230), B(140, 60, 200)};
            Piece(h, "Cylinder", {0, CROWN - 0.02f, 0}, {0.32f, 0.01f, 0.32f}, rainbow[0]);
            // Six bands stacked 0.03 apart, centred from y 0.31 to 0.46; the lowest shares the
            // brim's colour.
            for (int i = 0; i < 6; ++i)
                Piece(h, "Cylinder", {0, CROWN + 0.01f + 0.03f * static_cast<float>(i), 0}, {0.2f, 0.015f, 0.2f}, rainbow[i]);
            break;
        }
        case HatId::WoollyHat:
            Piece(h, "Sphere", {0, CROWN - 0.04f, 0}, {0.24f, 0.2f, 0.24f}, B(200, 35, 45));
            Piece(h, "Cylinder", {0, CROWN - 0.08f, 0}, {0.245f, 0.025f, 0.245f}, B(245, 245, 245));
            Piece(h, "Sphere", {0, CROWN + 0.07f, 0}, {0.07f, 0.07f, 0.07f}, B(245, 245, 245));
            break;
        case HatId::FormulaHelmet:
            Piece(h, "Sphere", {0, CROWN - 0.13f, 0}, {0.29f, 0.33f, 0.3f}, B(210, 25, 35));
            Piece(h, "Box", {0, CROWN - 0.12f, 0.125f}, {0.2f, 0.06f, 0.05f}, B(30, 30, 40));
            Piece(h, "Box", {0, CROWN + 0.02f, 0}, {0.02f, 0.03f, 0.28f}, B(250, 250, 250));
            break;
        case HatId::StormTrooperHelmet:
            Piece(h, "Sphere", {0, CROWN - 0.13f, 0}, {0.29f, 0.34f, 0.3f}, B(245, 245, 248));
            for (float side : {-1.0f, 1.0f})
                Piece(h, "Box", {0.045f * side, CROWN - 0.12f, 0.13f}, {0.06f, 0.035f, 0.04f}, B(20, 20, 25), {0, 0, 15 * side});
            Piece(h, "Box", {0, CROWN - 0.22f, 0.13f}, {0.08f, 0.03f, 0.04f}, B(60, 60, 70));
            break;
        default: break;
    }
}

// A copy of the kicker dressed as another player (the opponent of a two-player match): it
// first sheds what it was copied with, then wears only the given outfit. A shirt or hat the
// catalogue can't show is worn as shirt 0 / no hat, so the copy never keeps the original's.
void DressAs(GameObject& kicker, const PlayerController::Outfit& outfit) {
    auto* dress = kicker.GetComponentInChildren<PlayerModifier>(true);
    if (!dress) return;
    int shirt = outfit.shirt;
    if (GConfig::Get().GetShirtTexturePath(shirt).empty()) {
        TolvaneLogger::Warning("Customize : shirt " + std::to_string(shirt) + " is unknown, wearing shirt 0");
        shirt = 0;
    }
    HatId hat = static_cast<HatId>(outfit.hat);
    // Tests the raw number, so a negative hat is caught as well as one at or past Count.
    if (outfit.hat < 0 || outfit.hat >= static_cast<int>(HatId::Count)) {
        TolvaneLogger::Warning("Customize : hat " + std::to_string(outfit.hat) + " is unknown, wearing no hat");
        hat = HatId::NoHat;
    }
    // Stripping must come first. It clears the handles, without which UpdateSpecialItem would take
    // a copied item for one already worn; run afterwards, it would remove the new outfit too.
    dress->RemoveWearableModels();
    dress->UpdateStuffAndCopyMaterial(shirt, hat, outfit.captainBanner, outfit.windPropellor, outfit.comboBelt);
}

// The variable exists only so that the registration runs during static initialisation.
[[maybe_unused]] const bool dresserRegistered = PlayerController::RegisterDresser(&DressAs);

}  // namespace

// Gives null for NoHat and for ids from Count upwards. The caller's handle is then empty, which
// reads as nothing worn.
GameObject* PlayerModifier::BuildHat(GameObject& parent, HatId id) {
    if (id == HatId::NoHat || static_cast<int>(id) >= static_cast<int>(HatId::Count)) return nullptr;
    GameObject* h = Root(parent, "Hat");
    HatPieces(*h, id);
    return h;
}

// Positions are in the space of the bone that UpdateSpecialItem picks for the item, which is why
// only the cap, worn on the head, is measured from CROWN. An item without a case gives null.
GameObject* PlayerModifier::BuildSpecialItem(GameObject& parent, SpecialItemId item) {
    switch (item) {
        case SpecialItemId::CoinCaptainBanner: {
            // An armband round the upper arm, gold with a dark "C" patch on its outer side.
            GameObject* o = Root(parent, "CaptainBanner");
            Piece(*o, "Cylinder", {0, -0.09f, 0}, {0.14f, 0.028f, 0.14f}, B(250, 200, 40));
            Piece(*o, "Box", {-0.068f, -0.09f, 0}, {0.01f, 0.035f, 0.04f}, B(30, 30, 40));
            return o;
        }
        case SpecialItemId::WindPropellor: {
            // A cap with a spinning propellor on a stick; the blades turn in Update.
            GameObject* o = Root(parent, "WindPropellor");
            Piece(*o, "Sphere", {0, CROWN - 0.04f, 0}, {0.235f, 0.15f, 0.235f}, B(40, 120, 230));
            Piece(*o, "Cylinder", {0, CROWN + 0.06f, 0}, {0.015f, 0.04f, 0.015f}, B(250, 210, 40));
            // The blades hang on a hub of their own so that Update can turn them without the cap.
            // Update finds the hub by this name, so the two must match.
            GameObject* blades = o->scene().CreateObject("Blades", &o->transform());
            blades->layer = o->layer;
            blades->transform().localPosition = {0, CROWN + 0.1f, 0};
            // Opposite tilts of 12 degrees give the two blades a propellor's pitch.
            Piece(*blades, "Box", {0.07f, 0, 0}, {0.14f, 0.008f, 0.035f}, B(230, 40, 40), {12, 0, 0});
            Piece(*blades, "Box", {-0.07f, 0, 0}, {0.14f, 0.008f, 0.035f}, B(40, 180, 70), {-12, 0, 0});
            return o;
        }
        case SpecialItemId::ComboBelt: {
            // A champion's belt: a dark strap and a big gold buckle at the front.
            GameObject* o = Root(parent, "ComboBelt");
            Piece(*o, "Cylinder", {0, 0.03f, 0}, {0.4f, 0.03f, 0.28f}, B(40, 30, 30));
            Piece(*o, "Box", {0, 0.03f, 0.135f}, {0.12f, 0.08f, 0.02f}, B(250, 200, 40));
            Piece(*o, "Sphere", {0, 0.03f, 0.147f}, {0.045f, 0.045f, 0.01f}, B(220, 40, 40));
            return o;
        }
        default: return nullptr;
    }
}

// Searches the children when the figure handle is empty, so dressing also works before that handle
// is set. Gives null without a figure, and callers then build nothing. The argument must be one of
// Footballer's bone indices.
GameObject* PlayerModifier::Bone(int bone) const {
    Footballer* f = figure.Get();
    if (!f) f = gameObject().GetComponentInChildren<Footballer>(true);
    return f ? f->bones[static_cast<size_t>(bone)].Get() : nullptr;
}

// A copy dressed before its Start runs keeps its outfit, because UpdateStuffAndCopyMaterial has
// already cleared the flag.
void PlayerModifier::Start() {
    if (isMainCharacter) UpdateEquippedStuff();
}

// The propellor's blades turn all the time, faster than the eye follows.
void PlayerModifier::Update() {
    GameObject* p = propellor.Get();
    if (!p) return;
    // Unscaled time keeps the blades turning while game time is slowed or stopped. 720 degrees a
    // second is two turns, or 12 degrees a frame at 60 frames a second.
    const float dt = Engine::Current() ? Engine::Current()->time().unscaledDeltaTime() : 0.0f;
    if (Transform* blades = p->transform().Find("Blades")) blades->Rotate(Vec3(0.0f, 720.0f * dt, 0.0f));
}

// The hat and the propellor may be updated in either order, since UpdateHat and UpdateSpecialItem
// both end up calling AlignPropellor.
void PlayerModifier::UpdateEquippedStuff() {
    UpdateTexture(GameDataCustomize::GetEquippedShirt());
    UpdateHat(GameDataCustomize::GetEquippedHat());
    UpdateEquippedTimedItems();
}

// Applies a complete outfit from its arguments instead of the saved one; a false flag takes that
// item off. Clearing isMainCharacter also makes TimedItemChecker leave this figure alone, or it
// would put the local player's timed items back on.
void PlayerModifier::UpdateStuffAndCopyMaterial(int shirt, HatId hatId, bool hasCaptain, bool hasPropellor, bool hasBelt) {
    // The figure's materials are its own already; only the equipped items stop leading it.
    isMainCharacter = false;
    UpdateTexture(shirt);
    UpdateHat(hatId);
    UpdateCaptainBanner(hasCaptain);
    UpdateWindPropellor(hasPropellor);
    UpdateBelt(hasBelt);
}

void PlayerModifier::UpdateTexture(int shirt) {
    Footballer* f = figure.Get();
    if (!f) f = gameObject().GetComponentInChildren<Footballer>(true);
    const std::string path = GConfig::Get().GetShirtTexturePath(shirt);
    if (!f || path.empty()) return;  // an unknown shirt keeps the look it had
    // Setting the same shirt again is skipped, so repeated updates leave the texture alone.
    if (f->shirtTexture() != path) f->SetShirtTexture(path);
}

void PlayerModifier::UpdateHat(HatId hatId) {
    // An unchanged hat is kept only while its object is alive. If it was destroyed, or no head
    // bone was found last time, the same id builds it again on the next call; NoHat has no object
    // to check.
    if (hatId == currentHat && (hatId == HatId::NoHat || hat.Get())) return;
    if (GameObject* old = hat.Get()) old->scene().Destroy(old);
    hat = {};
    // Must be set before AlignPropellor, which reads it to choose the propellor's place.
    currentHat = hatId;
    AlignPropellor();
    if (GameObject* head = Bone(Footballer::HEAD)) hat = BuildHat(*head, hatId);
}

// Whatever isn't the banner or the propellor lands in the belt's slot. A new item therefore needs
// its own case here, in BuildSpecialItem and in the choice of bone below, or it would share the
// belt's handle.
Handle<GameObject>& PlayerModifier::Slot(SpecialItemId item) {
    switch (item) {
        case SpecialItemId::CoinCaptainBanner: return captainBanner;
        case SpecialItemId::WindPropellor: return propellor;
        default: return belt;
    }
}

// Puts one item on or takes it off, and does nothing when it is already in the wanted state, so it
// can be called every second.
void PlayerModifier::UpdateSpecialItem(SpecialItemId item, bool enable) {
    Handle<GameObject>& worn = Slot(item);
    if (!enable) {
        if (GameObject* o = worn.Get()) o->scene().Destroy(o);
        // Cleared by hand so that the next enable builds a new model without depending on when the
        // old object goes.
        worn = {};
        return;
    }
    if (worn.Get()) return;
    const int bone = item == SpecialItemId::CoinCaptainBanner ? Footballer::UPPER_ARM_L
                     : item == SpecialItemId::WindPropellor   ? Footballer::HEAD
                                                              : Footballer::HIPS;
    if (GameObject* at = Bone(bone)) worn = BuildSpecialItem(*at, item);
    // A new propellor is built at x 0, so one put on beside a magician's hat has to be shifted
    // straight away.
    if (item == SpecialItemId::WindPropellor) AlignPropellor();
}

void PlayerModifier::UpdateCaptainBanner(bool enable) { UpdateSpecialItem(SpecialItemId::CoinCaptainBanner, enable); }
void PlayerModifier::UpdateWindPropellor(bool enable) { UpdateSpecialItem(SpecialItemId::WindPropellor, enable); }
void PlayerModifier::UpdateBelt(bool enable) { UpdateSpecialItem(SpecialItemId::ComboBelt, enable); }

// Beside a top hat the propellor moves to the side of the head.
void PlayerModifier::AlignPropellor() {
    // Sets x for both cases, so changing from the magician's hat to another brings the propellor
    // back to the middle.
    if (GameObject* p = propellor.Get())
        p->transform().localPosition.x = currentHat == HatId::MagicianHat ? -0.12f : 0.0f;
}

// Compares what is worn with the time left: an item whose time has run out comes off, and one with
// time left goes on, without any event being needed.
void PlayerModifier::UpdateEquippedTimedItems() {
    for (SpecialItemId item : {SpecialItemId::WindPropellor, SpecialItemId::CoinCaptainBanner, SpecialItemId::ComboBelt})
        UpdateSpecialItem(item, GameDataCustomize::GetSpecialItemTimeLeft(item) > 0);
}

// Searches the figure's tree by tag instead of trusting the handles, so a wearable that no handle
// here points to is removed as well. The walk doesn't go below a tagged root, whose pieces belong
// to it.
void PlayerModifier::RemoveWearableModels() {
    Footballer* f = figure.Get();
    GameObject& root = f ? f->gameObject() : gameObject();
    std::vector<GameObject*> worn;
    std::vector<Transform*> stack{&root.transform()};
    while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        for (Transform* c : t->children()) {
            if (c->gameObject().tag == WEARABLE_TAG)
                worn.push_back(&c->gameObject());
            else
                stack.push_back(c);
        }
    }
    // Destroys only after the walk has ended, so no list of children changes while it is being
    // read.
    for (GameObject* o : worn) o->scene().Destroy(o);
    // With the handles and the hat id reset, the updates that follow build new models instead of
    // taking the old ones for worn.
    hat = propellor = belt = captainBanner = {};
    currentHat = HatId::NoHat;
}

// On a copied figure these handles have to lead to the copy's own parts, or changing its outfit
// would touch the original's models. A new handle to a wearable needs its line here too.
void PlayerModifier::RemapReferences(const ReferenceMap& map) {
    map.Remap(figure);
    map.Remap(hat);
    map.Remap(propellor);
    map.Remap(belt);
    map.Remap(captainBanner);
}

// ---------------------------------------------------------------- timed items

// Only a figure that follows the equipped items: an opponent wears their recorded ones.
void TimedItemChecker::Start() {
    // Checks at once, so the timed items don't have to wait for the first full second of the
    // clock.
    if (auto* m = gameObject().GetComponent<PlayerModifier>())
        if (m->isMainCharacter) m->UpdateEquippedTimedItems();
}

void TimedItemChecker::Update() {
    const float dt = Engine::Current() ? Engine::Current()->time().unscaledDeltaTime() : 0.0f;
    clock_ += dt;
    if (clock_ < 1.0f) return;
    // Restarts from zero instead of subtracting a second, so a long frame of 3.4 s, say, leads to
    // one check and not several in a row.
    clock_ = 0.0f;
    if (auto* m = gameObject().GetComponent<PlayerModifier>())
        if (m->isMainCharacter) m->UpdateEquippedTimedItems();
}

}  // namespace velmora
