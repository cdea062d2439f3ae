/*
 * Takes a level choice from the menus to a scene load. Single-player starts pass the energy check
 * in StartLevel, multiplayer starts skip it, and both meet in BeginLoad. There loading_ is set and
 * nothing here clears it, so one instance begins at most one load.
 */
#include "game/ui/LevelSelectUIManager.h"

#include "engine/CanvasGroup.h"
#include "engine/Engine.h"
#include "game/audio/AudioManagerMenu.h"
#include "game/common/SceneFlow.h"
#include "game/common/TolvaneLogger.h"
#include "game/progression/EnergyManager.h"
#include "game/ui/PrematchDialog.h"
#include "game/uikit/DialogHandler.h"

namespace velmora {

void LevelSelectUIManager::ShowPrematch(Level level) {
    if (PrematchDialog* p = prematch.Get()) p->Show(level);
}

void LevelSelectUIManager::OnPlay() {
    if (PrematchDialog* p = prematch.Get()) StartLevel(p->level.world, p->level.level);
}

// Checking loading_ first keeps a double press from paying twice; that case also returns false.
// Without an EnergyManager the level starts free.
bool LevelSelectUIManager::StartLevel(int world, int level) {
    if (loading_) return false;
    if (EnergyManager* energy = EnergyManager::instance()) {
        if (!energy->IsEnoughEnergyForGame()) {
            TolvaneLogger::Log("Not enough energy!");
            if (AudioManagerMenu* audio = AudioManagerMenu::instance()) audio->InvalidButton();
            if (DialogHandler* shop = energyShop.Get()) shop->Open();
            return false;
        }
        energy->ConsumeEnergyGame();
    }
    BeginLoad(Level(world, level), false);
    return true;
}

void LevelSelectUIManager::StartMultiplayer(Level level) {
    if (loading_) return;
    BeginLoad(level, true);
}

// The flag goes up before the delay in DoLoad, closing the gap in which another start could slip
// in.
void LevelSelectUIManager::BeginLoad(Level level, bool multiplayer) {
    loading_ = true;
    for (Handle<CanvasGroup>& h : menuGroups)
        if (CanvasGroup* g = h.Get()) g->interactable = false;
    StartRoutine(DoLoad(level, multiplayer));
}

Routine LevelSelectUIManager::DoLoad(Level level, bool multiplayer) {
    co_await WaitForSeconds{SceneFlow::MENU_LOAD_DELAY};
    SceneFlow::LoadLevelThroughLoading(engine(), LevelRequest{level, multiplayer, false});
}

// Handles added later belong here too.
void LevelSelectUIManager::RemapReferences(const ReferenceMap& map) {
    map.Remap(prematch);
    map.Remap(energyShop);
    for (Handle<CanvasGroup>& h : menuGroups) map.Remap(h);
}

}  // namespace velmora
