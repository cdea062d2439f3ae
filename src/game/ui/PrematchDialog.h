// PrematchDialog: the pop-up before a level — "Level 1-3", the level's high score, its
// stars and the play button. It refreshes when the language changes.
#pragma once

#include <array>

#include "game/common/Level.h"
#include "game/uikit/DialogHandler.h"

namespace velmora {

class Button;
class Image;
class Text;

class PrematchDialog : public Behaviour<PrematchDialog, DialogHandler> {
public:
    Handle<Text> textLevel;
    Handle<Text> textHighScore;
    std::array<Handle<GameObject>, 3> stars;  // shown for the stars earned
    Handle<GameObject> shareButton;
    Handle<Button> playButton;

    Level level{0, 0};

    // Fills the pop-up for `shown` and opens it.
    void Show(Level shown);
    void Refresh();

    void Start() override;
    void RemapReferences(const ReferenceMap& map) override;
};

}  // namespace velmora
