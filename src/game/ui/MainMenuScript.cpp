/*
 * Switches the main menu between its pages and slides them in and out. Start puts the main page in
 * place and may then open another one from the MenuStart it was given. ShowPage records the old
 * and new page and restarts slide_, Update advances it, and PlacePages turns the eased figure into
 * positions. When a sub-page opens, the pages left behind stay active until DoHidePagesLater
 * switches them off, so the methods that change page first stop that routine through hidePages_.
 */
#include "game/ui/MainMenuScript.h"

#include <algorithm>

#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "game/audio/AudioManagerMenu.h"
#include "game/common/TolvaneLogger.h"
#include "game/localization/LanguageController.h"
#include "game/online/SomeMediator.h"
#include "game/progression/GameData.h"
#include "game/progression/LevelManager.h"
#include "game/services/ExternalLinks.h"
#include "game/ui/ButtonAction.h"
#include "game/ui/LevelSelectUIManager.h"
#include "game/ui/NameDialog.h"
#include "game/ui/RateDialog.h"
#include "game/uikit/DialogStack.h"
#include "game/uikit/UiEasing.h"

namespace velmora {
namespace {
constexpr const char* PAGE = "page";

void ButtonSound() {
    if (AudioManagerMenu* audio = AudioManagerMenu::instance()) audio->SndButton();
}
}  // namespace

void MainMenuScript::Start() {
    RefreshLockText();
    Listen(LanguageController::OnChangeLanguage, this, &MainMenuScript::RefreshLockText);
    RefreshMultiplayerLock();
    for (Handle<GameObject>& entry : onlineEntryPoints)
        if (GameObject* o = entry.Get()) o->SetActive(SomeMediator::networkEnabled());
    // The endless game needs its level record.
    if (GameObject* endless = endlessButton.Get())
        endless->SetActive(HasEndlessGame());

    // screen_ is already MainMenu here, so no slide starts: slide_ stays at 1 and the pages go to
    // their resting places. A page asked for in start then slides in from this state; a
    // multiplayer request while that page is locked leaves the main page open.
    ShowPage(MenuScreen::MainMenu);
    if (start.startScreen == MenuScreen::LevelSelectMenu) {
        OpenLevelSelect(fromLevel());
    } else if (start.startScreen == MenuScreen::MultiplayerMenu && !LevelManager::IsMultiplayerLocked()) {
        OnOpenMultiplayer();
    }
    DialogStack::Ensure(scene()).Push(this);
}

bool MainMenuScript::HasEndlessGame() {
    LevelManager* registry = LevelManager::instance();
    if (!registry) return false;
    const Level endless = Level::Endless();
    for (const LevelConfig& c : registry->GetWorld(endless.world).specials)
        if (c.GetLevel() == endless) return true;
    return false;
}

void MainMenuScript::RefreshLockText() {
    // The level name is a literal, independent of IsMultiplayerLocked, so a changed unlock level
    // has to be changed here too. Start registers this method as a listener because the formatted
    // text must be rebuilt in the new language.
    if (Text* t = multiplayerLockText.Get()) t->text = LanguageController::FormatStringText("Lock.UnlockAtLevel", "1-3");
}

void MainMenuScript::RefreshMultiplayerLock() {
    bool locked = LevelManager::IsMultiplayerLocked();
    ButtonAction::SetUsable(multiplayerButton.Get(), !locked);
    if (GameObject* lock = multiplayerLock.Get()) lock->SetActive(locked);
}

void MainMenuScript::ShowPage(MenuScreen page) {
    // Asking for the page already shown keeps previous_ and slide_, so a running slide carries on
    // instead of jumping.
    if (page != screen_) {
        previous_ = screen_;
        slide_ = 0.0f;
    }
    screen_ = page;
    if (GameObject* p = mainPage.Get()) p->SetActive(page == MenuScreen::MainMenu);
    if (page != MenuScreen::MainMenu) {
        // The page shown comes in at once; the one left stays until the figure got there.
        GameObject* shown = page == MenuScreen::LevelSelectMenu ? levelSelectPage.Get() : multiplayerPage.Get();
        if (shown) shown->SetActive(true);
        if (GameObject* p = mainPage.Get()) p->SetActive(true);
    } else {
        // Going back hides the sub-pages at once, so no delayed hiding follows and just the main
        // page is seen sliding in.
        if (GameObject* p = levelSelectPage.Get()) p->SetActive(false);
        if (GameObject* p = multiplayerPage.Get()) p->SetActive(false);
    }
    if (GameObject* back = backButton.Get()) back->SetActive(page != MenuScreen::MainMenu);
    // The enum value goes to the animator unchanged, so the order of MenuScreen must match the
    // figure's page numbers.
    if (Animator* figure = playerFigure.Get()) figure->SetInteger(PAGE, static_cast<int>(page));
    PlacePages(UiEasing::OutCubic(slide_));
}

void MainMenuScript::Update() {
    if (slide_ >= 1.0f) return;
    // Unscaled time keeps the slide running at any time scale. The cap at 1 makes the last step
    // land exactly and ends the updates.
    slide_ = std::min(slide_ + time().unscaledDeltaTime() / SLIDE_SECONDS, 1.0f);
    PlacePages(UiEasing::OutCubic(slide_));
}

// The main page leaves to the left; the other pages come in from the right.
void MainMenuScript::PlacePages(float shown) {
    auto place = [&](GameObject* page, MenuScreen which) {
        RectTransform* rt = page ? page->GetComponent<RectTransform>() : nullptr;
        if (!rt) return;
        float away = (which == MenuScreen::MainMenu ? -1.0f : 1.0f) * std::max(rt->rect().width, 540.0f);
        // A page that is neither the old nor the new one has from and to both at away and stays
        // off screen. Opening the level selection with pages 600 wide moves the main page from 0
        // to -600 and the level page from 600 to 0; at shown 0.5 they stand at -300 and 300.
        float from = which == previous_ ? 0.0f : away;
        float to = which == screen_ ? 0.0f : away;
        rt->anchoredPosition.x = from + (to - from) * shown;
    };
    place(mainPage.Get(), MenuScreen::MainMenu);
    place(levelSelectPage.Get(), MenuScreen::LevelSelectMenu);
    place(multiplayerPage.Get(), MenuScreen::MultiplayerMenu);
}

void MainMenuScript::OpenLevelSelect(bool fromStart) {
    ButtonSound();
    // A hide still pending from another page would switch this one off: open multiplayer, go back
    // and open this page within a second, and the old routine would hide it.
    StopRoutine(hidePages_);
    ShowPage(MenuScreen::LevelSelectMenu);
    hidePages_ = StartRoutine(DoHidePagesLater(MenuScreen::LevelSelectMenu));
    if (fromStart && RateDialog::ShouldAsk()) {
        StartRoutine(DoOpenLater(Handle<DialogHandler>(rateDialog.Get())));
        return;
    }
    // The social network's connect pop-up would be asked for here; it needs a network.
}

void MainMenuScript::OnOpenMultiplayer() {
    if (LevelManager::IsMultiplayerLocked()) return;
    ButtonSound();
    StopRoutine(hidePages_);
    ShowPage(MenuScreen::MultiplayerMenu);
    hidePages_ = StartRoutine(DoHidePagesLater(MenuScreen::MultiplayerMenu));
    // Opponents see the player's name: a player who never typed one is asked for it.
    if (GameData::GetPlayerNameUser().empty())
        if (NameDialog* name = nameDialog.Get()) StartRoutine(DoOpenLater(Handle<DialogHandler>(name)));
}

void MainMenuScript::OnMainMenu() {
    ButtonSound();
    StopRoutine(hidePages_);
    hidePages_ = {};
    ShowPage(MenuScreen::MainMenu);
    RefreshMultiplayerLock();
}

Routine MainMenuScript::DoHidePagesLater(MenuScreen shown) {
    // PAGE_HIDE_DELAY has to outlast SLIDE_SECONDS, or the page left would vanish in mid-slide.
    co_await WaitForSeconds{PAGE_HIDE_DELAY};
    if (GameObject* p = mainPage.Get()) p->SetActive(false);
    if (shown != MenuScreen::LevelSelectMenu)
        if (GameObject* p = levelSelectPage.Get()) p->SetActive(false);
    if (shown != MenuScreen::MultiplayerMenu)
        if (GameObject* p = multiplayerPage.Get()) p->SetActive(false);
    hidePages_ = {};
}

Routine MainMenuScript::DoOpenLater(Handle<DialogHandler> dialog) {
    // The handle is resolved after the wait, so a dialog destroyed in the meantime is skipped.
    co_await WaitForSeconds{POPUP_DELAY};
    if (DialogHandler* d = dialog.Get()) d->OpenAuto();
}

void MainMenuScript::OnOpenEndlessGame() {
    ButtonSound();
    if (LevelSelectUIManager* select = levelSelect.Get()) select->ShowPrematch(Level::Endless());
}

void MainMenuScript::OnQuitApp() {
    TolvaneLogger::Log("QUIT");
    engine().Quit();
}

void MainMenuScript::OnOpenLink(const std::string& name) {
    ButtonSound();
    ExternalLinks::Open(name);
}

void MainMenuScript::OnClose() {
    if (screen_ != MenuScreen::MainMenu) {
        OnMainMenu();
        return;
    }
    if (DialogHandler* quit = quitDialog.Get()) quit->Open();
}

void MainMenuScript::RemapReferences(const ReferenceMap& map) {
    map.Remap(mainPage);
    map.Remap(levelSelectPage);
    map.Remap(multiplayerPage);
    map.Remap(backButton);
    map.Remap(playerFigure);
    map.Remap(multiplayerButton);
    map.Remap(multiplayerLock);
    map.Remap(multiplayerLockText);
    map.Remap(quitDialog);
    map.Remap(rateDialog);
    map.Remap(nameDialog);
    map.Remap(levelSelect);
    map.Remap(endlessButton);
    for (auto& h : onlineEntryPoints) map.Remap(h);
}

}  // namespace velmora
