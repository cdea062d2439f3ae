// LevelController: picks the record of the level being played and builds the pitch
// from it before the match begins (spot, wall, keeper, drop-off, extra objects, pose
// camera). In multiplayer each player gets their own copy of the extra objects.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "game/progression/LevelConfig.h"

namespace velmora {

class LevelController : public Behaviour<LevelController> {
public:
    // The pitch objects a record places (targets, the keeper's skill, goal segments) belong
    // to the pitch, which sits above the match and registers how to set them up.
    struct PitchSetup {
        void (*createTargets)(Scene&, std::string_view targetTemplate, const LevelConfig&, bool multiplayer) = nullptr;
        void (*setUpGoalie)(GameObject* container, const LevelConfig&) = nullptr;
        void (*setUpSegments)(Scene&, const LevelConfig&) = nullptr;
    };
    static bool RegisterPitchSetup(const PitchSetup& setup);

    // The match this scene was built for (from the scene's level request).
    int currentLevel = 0;
    int currentWorld = 0;
    bool multiplayer = false;
    bool runTutorial = false;
    Handle<GameObject> shootPosObject;
    Handle<GameObject> wall;
    Handle<GameObject> cameraPose;
    Handle<GameObject> duckDropoff;
    std::string target = "Target";  // template of one target
    std::vector<Handle<GameObject>> extraObjectsPl1;
    std::vector<Handle<GameObject>> extraObjectsPl2;

    // A record handed in by a tool or test; when empty the level registry's is played.
    std::optional<LevelConfig> record;

    LevelConfig GetCurrent();
    void LoadLevel();
    // 1 shows the local player's extra objects and hides the opponent's; anything else the reverse.
    void SwitchPlayer(int plindex);
    static void EnableExtraObjects(const std::vector<Handle<GameObject>>& list, bool enable);
    void CloneExtraObjects();

    void Awake() override;
};

}  // namespace velmora
