// PauseDialog: the game stopped mid-match — the level (or "Multiplayer"), the sound
// switch, the energy left, and the ways on: back into the match, restart, quit to the menu.
#pragma once

#include "engine/Component.h"
#include "engine/Event.h"

namespace velmora {

class Button;
class Image;
class Text;
class UiDialog;

class PauseDialog : public Behaviour<PauseDialog> {
public:
    Handle<Button> toggleSound;
    Handle<Image> toggleSoundIcon;
    Handle<Text> levelInfo;
    Handle<Button> buttonRestart;
    Handle<GameObject> energyMeter;
    Handle<Image> energyFill;
    Handle<Text> energyText;
    Handle<Button> buttonBack;
    Handle<Button> buttonQuit;
    Handle<UiDialog> dialog;
    bool muteSounds = false;

    // The dialog closed and the match goes on.
    static inline Event<> OnPauseClosed;

    void Open();
    bool isOpen() const;
    void OnClose();
    void OnQuit();
    void OnRestart();
    void OnSoundToggle();

    void Start() override;

private:
    void ShowSoundState();
};

}  // namespace velmora
