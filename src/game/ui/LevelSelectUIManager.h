// LevelSelectUIManager: starting a level from the menus. The pre-match pop-up's play
// button spends one game's energy and loads the level through its world's loading
// scene; with too little energy nothing is spent and the energy shop opens instead.
// Multiplayer matches cost no energy (their entry fee is paid on the multiplayer page).
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "game/common/Level.h"

namespace velmora {

class CanvasGroup;
class DialogHandler;
class PrematchDialog;

class LevelSelectUIManager : public Behaviour<LevelSelectUIManager> {
public:
    Handle<PrematchDialog> prematch;
    Handle<DialogHandler> energyShop;
    std::vector<Handle<CanvasGroup>> menuGroups;  // made non-interactive while a level loads

    void ShowPrematch(Level level);
    // The pre-match pop-up's play button: the level it shows.
    void OnPlay();
    // False when the level did not start (too little energy).
    bool StartLevel(int world, int level);
    void StartMultiplayer(Level level);
    bool loading() const { return loading_; }

    void RemapReferences(const ReferenceMap& map) override;

private:
    void BeginLoad(Level level, bool multiplayer);
    Routine DoLoad(Level level, bool multiplayer);
    bool loading_ = false;
};

}  // namespace velmora
