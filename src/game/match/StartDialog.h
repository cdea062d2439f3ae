// StartDialog: the pop-up before the first kick — the level's number, what the level asks
// for and its type's icon (or the two players in multiplayer) and the play control that
// starts the match.
#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"

namespace velmora {

class Button;
class Image;
class Text;
class UiDialog;
struct LevelConfig;

// The single-player half: what the level is.
struct StartSinglepPanel {
    Handle<GameObject> root;
    Handle<Text> typeText;
    Handle<Text> levelText;
};

class StartDialog : public Behaviour<StartDialog> {
public:
    Handle<Image> typeIcon;
    std::vector<std::string> iconSprites;  // by the level's iconIndex
    Handle<UiDialog> dialog;
    StartSinglepPanel singlepPanel;
    Handle<GameObject> multipPanel;
    Handle<Button> buttonPlay;

    void Fill(const LevelConfig& level, bool multiplayer);
    void Show();
    void Close();
    // The play control: starts the match once.
    void OnPlayPressed();
    bool isOpen() const;

    void Start() override;

private:
    void ListenToPlay();
    bool played_ = false;
    bool listening_ = false;
};

}  // namespace velmora
