/*
 * Builds the pitch from one level record as soon as the object wakes. LoadLevel takes the record,
 * places the spot, wall, goalie and extra objects, and calls hooks that other code registered for
 * targets, goalie and segments. In multiplayer it then copies the extra objects, and SwitchPlayer
 * shows one set while hiding the other. Missing templates are logged and skipped, so the rest of
 * the level is still built.
 */
#include "game/match/LevelController.h"

#include "engine/Scene.h"
#include "game/common/TolvaneLogger.h"
#include "game/match/MatchPlayerData.h"

namespace velmora {

namespace {
LevelController::PitchSetup& Pitch() {
    // A static inside the function is created on first use, so a registration made during static
    // initialisation works whatever the order of the source files.
    static LevelController::PitchSetup setup;
    return setup;
}
}  // namespace

bool LevelController::RegisterPitchSetup(const PitchSetup& setup) {
    // Replaces the whole set: hooks left null in a later registration are lost, not merged. The
    // constant true lets the call initialise a static variable.
    Pitch() = setup;
    return true;
}

LevelConfig LevelController::GetCurrent() {
    // A handed-in record wins over the world and level numbers, and is returned as a copy, so
    // changes to the result do not reach it.
    if (record) return *record;
    return MatchPlayerData::LevelRecord(Level(currentWorld, currentLevel));
}

void LevelController::Awake() { LoadLevel(); }

void LevelController::LoadLevel() {
    LevelConfig cfg = GetCurrent();
    // World and level count from zero, so world 0, level 4 is logged as 1-5.
    TolvaneLogger::Log("Initialize level " + std::to_string(currentWorld + 1) + "-" +
                       std::to_string(currentLevel + 1) + " " + cfg.info);

    if (GameObject* spot = shootPosObject.Get()) {
        spot->transform().SetPosition(cfg.shootPosition);
        spot->transform().SetRotation(Euler(0.0f, cfg.shootRotationY, 0.0f));
    }

    const PitchSetup& pitch = Pitch();
    // Hooks may be null, so each is tested and its step skipped when nothing was registered.
    if (pitch.createTargets) pitch.createTargets(scene(), target, cfg, multiplayer);

    if (GameObject* w = wall.Get()) {
        w->SetActive(cfg.defenderCount > 0);
        if (cfg.defenderCount > 0) {
            w->transform().SetPosition(cfg.wallPosition);
            w->transform().SetRotation(Euler(0.0f, cfg.wallRotationY, 0.0f));
        }
    }

    if (cfg.enableGoalie) {
        if (engine().resources().HasTemplate("GoalieContainer")) {
            GameObject* goalie = scene().Instantiate("GoalieContainer");
            if (pitch.setUpGoalie) pitch.setUpGoalie(goalie, cfg);
        } else {
            TolvaneLogger::Warning("Error instantiating level prefab GoalieContainer");
        }
    }

    if (GameObject* d = duckDropoff.Get()) d->SetActive(cfg.enableDropoffs);

    extraObjectsPl1.clear();
    for (const LevelConfig::ExtraObjectConfig& e : cfg.extraObjects) {
        if (!engine().resources().HasTemplate(e.templatePath)) {
            TolvaneLogger::Error("Error instantiating level prefab " + e.templatePath);
            // One bad path costs that object alone; the loop goes on with the others.
            continue;
        }
        GameObject* obj = nullptr;
        // Rotation is tested first because this call passes the position too. Position zero with
        // rotation (0, 90, 0) therefore puts the object at the origin, turned, while a position
        // alone gets no rotation.
        if (e.rotation != Vec3(0.0f)) {
            obj = scene().Instantiate(e.templatePath, e.position, Euler(e.rotation));
        } else if (e.position != Vec3(0.0f)) {
            obj = scene().Instantiate(e.templatePath, e.position, QuatIdentity());
        } else {
            // Both zero: the template keeps the placement it was authored with.
            if (const TemplateFactory* f = TemplateRegistry::Find(e.templatePath)) {
                Scene::BuildScope scope(scene());
                obj = (*f)(scene());
            }
        }
        if (obj) extraObjectsPl1.push_back(obj);
    }

    if (pitch.setUpSegments) pitch.setUpSegments(scene(), cfg);
    // Runs after the loop above because it copies what that loop collected.
    if (multiplayer) CloneExtraObjects();

    if (GameObject* cam = cameraPose.Get()) cam->transform().SetRotation(Euler(cfg.cameraPoseRotation));
}

void LevelController::CloneExtraObjects() {
    extraObjectsPl2.clear();
    for (const Handle<GameObject>& h : extraObjectsPl1) {
        GameObject* original = h.Get();
        if (!original) continue;
        GameObject* copy = scene().Instantiate(*original, original->transform().parent());
        // Copies start hidden, so the first player's set is the one on show until SwitchPlayer is
        // called.
        copy->SetActive(false);
        extraObjectsPl2.push_back(copy);
    }
}

void LevelController::SwitchPlayer(int plindex) {
    if (plindex == 1) {
        // Hiding comes before showing, so the two sets, which stand in the same places, are not
        // active together. Outside multiplayer the second list stays empty, and switching to it
        // just hides the extra objects.
        EnableExtraObjects(extraObjectsPl2, false);
        EnableExtraObjects(extraObjectsPl1, true);
    } else {
        EnableExtraObjects(extraObjectsPl1, false);
        EnableExtraObjects(extraObjectsPl2, true);
    }
}

void LevelController::EnableExtraObjects(const std::vector<Handle<GameObject>>& list, bool enable) {
    // Handles whose object no longer exists are passed over, so the lists need no tidying when an
    // object goes.
    for (const Handle<GameObject>& h : list)
        if (GameObject* o = h.Get()) o->SetActive(enable);
}

}  // namespace velmora
