/*
 * Shows or hides a tip behind a stored switch, which Start reads and DisableForEver sets.
 */
#include "game/match/TipTextController.h"

#include "engine/GameObject.h"
#include "game/common/TolvanePrefs.h"

namespace velmora {

void TipTextController::Start() {
    disabled = TolvanePrefs::GetInt(key, 0) != 0;
    if (disabled) ShowTip(false);
}

void TipTextController::ShowTip(bool show) {
    if (GameObject* t = tip.Get()) t->SetActive(show && !disabled);
}

bool TipTextController::isShowing() const {
    GameObject* t = tip.Get();
    return t && t->activeSelf();
}

void TipTextController::DisableForEver() {
    // Has to be set before ShowTip, which reads it. Saving at once keeps the choice if the app is
    // closed.
    disabled = true;
    TolvanePrefs::SetInt(key, 1);
    TolvanePrefs::Save();
    ShowTip(false);
}

}  // namespace velmora
