// MainMenuScript: the main menu's three pages — the main page, the level selection
// (world pages) and the multiplayer page — with the back button, the animated player
// figure that walks to the page shown, the multiplayer lock, the pop-ups that open by
// themselves, and quitting. The menu itself is the bottom window of the dialog stack:
// the back key on it leaves an open page, and on the main page asks to quit.
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "game/common/SceneFlow.h"
#include "game/uikit/IWindow.h"

namespace velmora {

class Animator;
class Button;
class DialogHandler;
class LevelSelectUIManager;
class NameDialog;
class RateDialog;
class Text;

class MainMenuScript : public Behaviour<MainMenuScript>, public IWindow {
public:
    static constexpr float PAGE_HIDE_DELAY = 1.0f;  // the figure's walk, before old pages go
    static constexpr float POPUP_DELAY = 1.0f;
    static constexpr float SLIDE_SECONDS = 0.45f;  // pages slide in from the side

    Handle<GameObject> mainPage;
    Handle<GameObject> levelSelectPage;
    Handle<GameObject> multiplayerPage;
    Handle<GameObject> backButton;
    Handle<Animator> playerFigure;  // int "page": 0 main, 1 level selection, 2 multiplayer
    Handle<Button> multiplayerButton;
    Handle<GameObject> multiplayerLock;
    Handle<Text> multiplayerLockText;
    Handle<DialogHandler> quitDialog;
    Handle<RateDialog> rateDialog;
    Handle<NameDialog> nameDialog;
    Handle<LevelSelectUIManager> levelSelect;
    Handle<GameObject> endlessButton;
    // Entry points of the social network, its messages and the games service: hidden
    // while no implementation of them is installed.
    std::vector<Handle<GameObject>> onlineEntryPoints;

    // How this menu was opened (the scene's MenuStart).
    MenuStart start;

    MenuScreen screen() const { return screen_; }
    // The level selection was reached from a finished game.
    bool fromLevel() const { return start.sourceScene == SceneFlow::SOURCE_SCENE_LEVEL; }

    // The endless game's level record is in the level files.
    static bool HasEndlessGame();

    void OpenLevelSelect(bool fromStart);
    void OnMainMenu();
    void OnOpenMultiplayer();
    void OnOpenEndlessGame();
    void OnQuitApp();
    // One of the menu's external links (a setting), by name.
    void OnOpenLink(const std::string& name);

    void OnClose() override;
    bool IgnoreBackButton() const override { return false; }

    void Start() override;
    void Update() override;
    void RemapReferences(const ReferenceMap& map) override;

private:
    void ShowPage(MenuScreen page);
    void RefreshMultiplayerLock();
    void RefreshLockText();
    Routine DoHidePagesLater(MenuScreen shown);
    Routine DoOpenLater(Handle<DialogHandler> dialog);

    void PlacePages(float shown);

    MenuScreen screen_ = MenuScreen::MainMenu;
    MenuScreen previous_ = MenuScreen::MainMenu;
    float slide_ = 1.0f;
    RoutineHandle hidePages_;
};

}  // namespace velmora
