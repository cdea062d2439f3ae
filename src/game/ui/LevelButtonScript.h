// LevelButtonScript: one level's button on a world page — its number, up to three stars,
// the lock while it is locked. The level the last match opened plays its unlock
// animation when the page comes up: the lock falls away, a halo shines and the number
// fades in. A press opens the level's pre-match pop-up.
#pragma once

#include <array>
#include <string>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "game/common/Level.h"

namespace velmora {

class Button;
class Image;
class LevelSelectUIManager;
class Text;

class LevelButtonScript : public Behaviour<LevelButtonScript> {
public:
    static constexpr float UNLOCK_SECONDS = 1.0f;
    static constexpr float MARKER_RESET_DELAY = 1.0f;

    int world = 0;
    int level = 0;
    Handle<Text> textNumber;
    Handle<GameObject> lockImage;       // the padlock
    Handle<GameObject> lockBackground;  // the greyed face of a locked level
    std::array<Handle<GameObject>, 3> stars;
    Handle<GameObject> halo;
    Handle<Image> background;
    Handle<LevelSelectUIManager> levelSelect;
    // Background pictures by the level record's icon index.
    std::vector<std::string> backgroundSprites;
    // What the level is about (a picture by the level's iconIndex) on a badge shown once the
    // level is open.
    Handle<GameObject> typeBadge;
    Handle<Image> typeIcon;
    std::vector<std::string> typeIcons;

    Level id() const { return Level(world, level); }
    bool unlocking() const { return unlockTime_ >= 0.0f; }

    void Refresh();
    void OnClick();
    // The unlock animation (also after a world was bought, for its first level).
    void RunUnlockAnimation();

    void Start() override;
    void Update() override;
    void RemapReferences(const ReferenceMap& map) override;

private:
    Routine DoResetMarker();
    float unlockTime_ = -1.0f;
};

}  // namespace velmora
