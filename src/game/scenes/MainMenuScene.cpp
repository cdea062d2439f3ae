// "MainMenu": the main page (play, multiplayer, endless, settings and shops), the level
// selection with its four world pages, the multiplayer page, the header with the wallet
// and energy, the toast, and every menu dialog. Reads its MenuStart from the scene load.
#include <array>
#include <string>

#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/InputField.h"
#include "engine/RectMask2D.h"
#include "engine/RectTransform.h"
#include "engine/ScrollRect.h"
#include "engine/Text.h"
#include "engine/Toggle.h"
#include "engine/ToggleGroup.h"
#include "game/audio/AudioManagerMenu.h"
#include "game/audio/AudioManagerMusic.h"
#include "game/common/SceneFlow.h"
#include "game/localization/LanguageController.h"
#include "game/localization/LanguageDialog.h"
#include "game/localization/TextKeys.h"
#include "game/progression/LevelManager.h"
#include "game/services/ExternalLinks.h"
#include "game/scenes/CustomizeBuild.h"
#include "game/scenes/MenuBuild.h"
#include "game/scenes/ShopDialogs.h"
#include "game/ui/CustomizeDialog.h"
#include "game/boosts/BoostButtonScript.h"
#include "game/boosts/BoostShopDialog.h"
#include "game/progression/GConfig.h"
#include "game/scenes/BoostInterface.h"
#include "game/ui/ButtonAction.h"
#include "game/ui/MenuBoostRow.h"
#include "game/ui/CoinShopDialog.h"
#include "game/ui/CountingText.h"
#include "game/ui/CreditsScreen.h"
#include "game/ui/EnergyShopDialog.h"
#include "game/ui/LevelButtonScript.h"
#include "game/ui/LevelSelectUIManager.h"
#include "game/ui/MainMenuScript.h"
#include "game/ui/MenuHeader.h"
#include "game/ui/MenuPictures.h"
#include "game/ui/MenuPlayerFigure.h"
#include "game/ui/MenuToast.h"
#include "game/ui/NameDialog.h"
#include "game/ui/PrematchDialog.h"
#include "game/ui/RateDialog.h"
#include "game/ui/RunObjects.h"
#include "game/ui/ScrollSnapScript.h"
#include "game/ui/SettingsDialog.h"
#include "game/uikit/TextWrap.h"
#include "game/ui/UIEnergyBar.h"
#include "game/ui/WorldGrid.h"
#include "game/ui/WorldLockCoins.h"
#include "game/ui/WorldSelectionScript.h"
#include "game/uikit/UiPictures.h"

namespace velmora {
namespace {

using UiKit::Box;
using UiKit::ButtonKind;

// Width of one page of the level selection. Page positions, the scroll view and the scrolled
// content are derived from it, so page n starts at 540 * n, for example 1080 for n = 2.
constexpr float PAGE_WIDTH = 540.0f;
// Distance between neighbouring level buttons, across and down. The faces are 56 square, which
// leaves 6 units between columns and 40 between rows; the stars hang in that lower gap.
constexpr Vec2 CELL{62.0f, 96.0f};
// Face colour of the level buttons, indexed by world from 0. BuildWorldPage runs for each world
// below Level::WORLDS_COUNT, so a further world needs a further entry here.
constexpr Color WORLD_TINT[3] = {Color::FromBytes(64, 150, 236), Color::FromBytes(240, 128, 40),
                                 Color::FromBytes(150, 96, 220)};

// Deduces the type from the pointer, so callers need not spell out Handle<T>. Button callbacks
// capture such a handle by value and ask it for the object at the moment of the press; a null
// answer makes the press do nothing.
template <class T>
Handle<T> H(T* p) {
    return Handle<T>(p);
}

// Everything the builders hand each other.
struct Menu {
    Scene* scene = nullptr;
    GameObject* root = nullptr;     // the menu canvas
    GameObject* dialogs = nullptr;  // the dialog canvas
    // Set before the dialogs are built, because the settings and quit dialogs take a handle to it
    // while they are being made, and the main page writes its buttons into it directly.
    MainMenuScript* script = nullptr;
    LevelSelectUIManager* levelSelect = nullptr;
    // The dialog pointers start null and are filled as the builders run. Later builders copy the
    // pointer they find, so a dialog has to be built before whatever refers to it; a copy taken
    // too early stays null.
    PrematchDialog* prematch = nullptr;
    EnergyShopDialog* energyShop = nullptr;
    CoinShopDialog* coinShop = nullptr;
    SettingsDialog* settings = nullptr;
    NameDialog* name = nullptr;
    CreditsScreen* credits = nullptr;
    RateDialog* rate = nullptr;
    PlainDialog* quit = nullptr;
    PlainDialog* language = nullptr;
    CustomizeDialog* customize = nullptr;
};

using MenuBuild::Body;

// A pill showing an icon and a number (the header's counters).
CountingText* CounterPill(GameObject& parent, std::string_view name, const Box& box, std::string_view icon,
                          Color tint = UiStyle::WHITE) {
    Image* pill = UiKit::Panel(parent, name, box, UiStyle::NAVY.WithAlpha(0.85f), UiPictures::PILL);
    // The icon is a square 4 units smaller than the pill's height, so a pill 52 high gets a 48
    // unit icon.
    UiKit::Icon(pill->gameObject(), "Icon", UiKit::Left({4.0f, 0.0f}, {box.size.y - 4.0f, box.size.y - 4.0f}), icon, tint);
    // The number takes the width left beside the icon. For a 150 x 52 pill that is 150 - 52 - 8 =
    // 90 units, right aligned and 12 in from the edge, so a growing number extends towards the
    // icon.
    Text* value = UiKit::Label(pill->gameObject(), "Value",
                               UiKit::Right({-12.0f, 0.0f}, {box.size.x - box.size.y - 8.0f, box.size.y}), "0",
                               UiStyle::FONT_BODY, UiStyle::WHITE, TextAnchor::MiddleRight);
    auto* counter = value->gameObject().AddComponent<CountingText>();
    // The counter needs its own label to write to. It is returned so that the header can file it
    // under the right currency.
    counter->text = value;
    return counter;
}

// ---------------------------------------------------------------- dialogs

void BuildPrematch(Menu& m) {
    auto* d = MenuBuild::StackDialog<PrematchDialog>(*m.dialogs, "PrematchDialog", {440.0f, 470.0f});
    GameObject& o = d->gameObject();
    // Created empty, like the version and timer labels elsewhere in this scene: the script that
    // receives the pointer supplies the text.
    d->textLevel = UiKit::Label(o, "Title", UiKit::Top({0.0f, -26.0f}, {360.0f, 52.0f}), "", UiStyle::FONT_TITLE);
    for (int i = 0; i < 3; ++i) {
        // The stars sit at x = -110, 0 and 110, with the middle one 20 units higher than its
        // neighbours.
        Box box = UiKit::Top({(i - 1) * 110.0f, i == 1 ? -96.0f : -116.0f}, {96.0f, 96.0f});
        // A dark star goes into the same box first, so the place of a star stays visible when the
        // gold one above it is switched off. The dialog receives just the gold one.
        UiKit::Icon(o, "StarSlot" + std::to_string(i + 1), box, UiPictures::ICON_STAR, UiStyle::NAVY_LIGHT);
        d->stars[i] = &UiKit::Icon(o, "Star" + std::to_string(i + 1), box, UiPictures::ICON_STAR, UiStyle::GOLD)->gameObject();
    }
    Body(o, "HighScoreCaption", UiKit::Center({0.0f, 10.0f}, {360.0f, 36.0f}), "Prematch.HighScore");
    d->textHighScore = UiKit::Label(o, "HighScore", UiKit::Center({0.0f, -32.0f}, {360.0f, 48.0f}), "0", UiStyle::FONT_LARGE,
                                    UiStyle::GOLD);
    Button* share = UiKit::IconButton(o, "Share", UiKit::BottomLeft({28.0f, 40.0f}, {60.0f, 60.0f}), UiPictures::ICON_STAR);
    d->shareButton = &share->gameObject();
    Button* play = UiKit::MakeButton(o, "Play", UiKit::Bottom({0.0f, 36.0f}, {260.0f, 80.0f}), ButtonKind::Primary,
                                     "Button.Play", UiPictures::ICON_PLAY);
    d->playButton = play;
    // Play is answered by the level selection and not by the dialog, so the LevelSelectUIManager
    // has to exist before this builder runs. The dialog is linked back to it later, in
    // BuildMainMenu.
    Handle<LevelSelectUIManager> select = H(m.levelSelect);
    ButtonAction::Set(play, [select] {
        if (LevelSelectUIManager* s = select.Get()) s->OnPlay();
    });
    MenuBuild::CloseButton(*d);
    m.prematch = d;
}

void BuildEnergyShop(Menu& m) { m.energyShop = BuildEnergyShopDialog(*m.dialogs); }
// Runs ahead of the world locks, the wardrobe, the boost shop and the main page, which are each
// handed m.coinShop as it stands when they are built.
void BuildCoinShop(Menu& m) { m.coinShop = BuildCoinShopDialog(*m.dialogs); }

// One settings row: icon, translated label and switch, with y measured down from the dialog's top
// as a negative number. The on or off state is not set here; the returned toggle goes to the
// SettingsDialog.
Toggle* SettingToggle(GameObject& parent, std::string_view name, float y, std::string_view key, std::string_view icon) {
    GameObject* row = UiKit::Node(parent, name, UiKit::Top({0.0f, y}, {400.0f, 64.0f}));
    UiKit::Icon(*row, "Icon", UiKit::Left({0.0f, 0.0f}, {48.0f, 48.0f}), icon);
    UiKit::KeyLabel(*row, "Label", UiKit::Left({64.0f, 0.0f}, {220.0f, 56.0f}), key, UiStyle::FONT_BODY, UiStyle::WHITE,
                    TextAnchor::MiddleLeft);
    Image* box = UiKit::Panel(*row, "Switch", UiKit::Right({0.0f, 0.0f}, {96.0f, 56.0f}), UiStyle::NAVY_LIGHT, UiPictures::PILL);
    // The pill carries the Toggle, so it has to take the pointer itself.
    box->raycastTarget = true;
    auto* toggle = box->gameObject().AddComponent<Toggle>();
    Image* check = UiKit::Icon(box->gameObject(), "Check", UiKit::Center({0.0f, 0.0f}, {44.0f, 44.0f}), UiPictures::ICON_CHECK,
                               UiStyle::GREEN);
    toggle->graphic = check;
    return toggle;
}

void BuildLanguage(Menu& m) {
    auto* d = MenuBuild::StackDialog<PlainDialog>(*m.dialogs, "LanguageDialog", {440.0f, 700.0f});
    GameObject& o = d->gameObject();
    MenuBuild::Title(*d, "Language.Title");
    // The rows are 66 high and 78 apart, and the list does not scroll. Seven rows end at 6 * 78 +
    // 66 = 534 and fit into the 560 units; an eighth would end at 612 and run out of the node.
    GameObject* list = UiKit::Node(o, "Languages", UiKit::Top({0.0f, -96.0f}, {380.0f, 560.0f}));
    auto* group = list->AddComponent<ToggleGroup>();
    auto* chooser = list->AddComponent<LanguageDialog>();
    for (size_t i = 0; i < LanguageController::LANGUAGES.size(); ++i) {
        std::string code = LanguageController::LANGUAGES[i];
        Image* row = UiKit::Panel(*list, "Lang_" + code, UiKit::Top({0.0f, -78.0f * i}, {380.0f, 66.0f}),
                                  UiStyle::NAVY_LIGHT, UiPictures::BUTTON);
        row->raycastTarget = true;
        auto* toggle = row->gameObject().AddComponent<Toggle>();
        // A plain label and not a translated key: the name is looked up from the row's own
        // language code.
        UiKit::Label(row->gameObject(), "Label", UiKit::Left({24.0f, 0.0f}, {260.0f, 60.0f}),
                     LanguageController::GetLanguageName(code), UiStyle::FONT_BODY, UiStyle::WHITE, TextAnchor::MiddleLeft);
        toggle->graphic = UiKit::Icon(row->gameObject(), "Check", UiKit::Right({-16.0f, 0.0f}, {44.0f, 44.0f}),
                                      UiPictures::ICON_CHECK, UiStyle::GREEN);
        // The shared group ties the rows together as alternatives, so that choosing one language
        // releases the one chosen before.
        toggle->SetGroup(group);
        // The toggles are added in the order of LANGUAGES, so toggle i stands for language i.
        // Skipping or sorting rows here would break that match.
        chooser->toggles.emplace_back(toggle);
    }
    MenuBuild::CloseButton(*d);
    m.language = d;
}

void BuildName(Menu& m) {
    auto* d = MenuBuild::StackDialog<NameDialog>(*m.dialogs, "NameDialog", {440.0f, 380.0f});
    GameObject& o = d->gameObject();
    MenuBuild::Title(*d, "NameDialog.Title");
    Body(o, "Hint", UiKit::Top({0.0f, -92.0f}, {380.0f, 40.0f}), "NameDialog.Hint");
    Image* field = UiKit::Panel(o, "NameField", UiKit::Center({0.0f, 10.0f}, {360.0f, 70.0f}), UiStyle::PANEL_INNER);
    field->raycastTarget = true;
    auto* input = field->gameObject().AddComponent<InputField>();
    // The typed text and the placeholder share one box, so the placeholder appears just where the
    // typing will.
    input->textComponent = UiKit::Label(field->gameObject(), "Text", UiKit::Center({0.0f, 0.0f}, {330.0f, 60.0f}), "",
                                        UiStyle::FONT_LARGE);
    input->placeholder = UiKit::KeyLabel(field->gameObject(), "Placeholder", UiKit::Center({0.0f, 0.0f}, {330.0f, 60.0f}),
                                         "NameDialog.Placeholder", UiStyle::FONT_BODY, UiStyle::GREY);
    // The limit comes from the NameDialog itself, which keeps the field and the dialog on the same
    // number.
    input->characterLimit = NameDialog::MAX_NAME_CHARACTERS;
    d->input = input;
    Button* ok = UiKit::MakeButton(o, "Ok", UiKit::Bottom({0.0f, 36.0f}, {240.0f, 76.0f}), ButtonKind::Primary, "Button.Ok",
                                   UiPictures::ICON_CHECK);
    // The dialog gets the button as well as the press handler below, so it can reach the button
    // while the player is typing.
    d->okButton = ok;
    Handle<NameDialog> self = H(d);
    ButtonAction::Set(ok, [self] {
        if (NameDialog* s = self.Get()) s->OnOk();
    });
    MenuBuild::CloseButton(*d);
    m.name = d;
}

void BuildCredits(Menu& m) {
    auto* d = MenuBuild::StackDialog<CreditsScreen>(*m.dialogs, "CreditsScreen", {460.0f, 620.0f});
    GameObject& o = d->gameObject();
    MenuBuild::Title(*d, "Credits.Title");
    Text* body = Body(o, "Body", UiKit::Top({0.0f, -100.0f}, {400.0f, 400.0f}), "Credits.Body");
    // Set after Body has made the label, replacing whatever alignment Body gave it.
    body->alignment = TextAnchor::UpperCenter;
    d->textVersion = UiKit::Label(o, "Version", UiKit::Bottom({0.0f, 30.0f}, {300.0f, 36.0f}), "", UiStyle::FONT_SMALL,
                                  UiStyle::GREY);
    MenuBuild::CloseButton(*d);
    m.credits = d;
}

// Built after the language, name and credits dialogs, because it opens those three from its own
// buttons and copies their pointers near the end. Music and sound go through toggles, the links
// through the MainMenuScript.
void BuildSettings(Menu& m) {
    auto* d = MenuBuild::StackDialog<SettingsDialog>(*m.dialogs, "SettingsDialog", {460.0f, 720.0f});
    GameObject& o = d->gameObject();
    MenuBuild::Title(*d, "Settings.Title");
    d->toggleMusic = SettingToggle(o, "Music", -96.0f, "Settings.Music", UiPictures::ICON_SOUND_ON);
    d->toggleSound = SettingToggle(o, "Sound", -170.0f, "Settings.Sound", UiPictures::ICON_SOUND_ON);

    Button* language = UiKit::MakeButton(o, "Language", UiKit::Top({0.0f, -256.0f}, {380.0f, 72.0f}), ButtonKind::Secondary,
                                         "", MenuPictures::GLOBE);
    // The button is made with an empty key, since its caption is the name of a language and not a
    // fixed text. This label takes the caption's place, moved 24 units right to leave room for the
    // globe.
    d->textLanguage = UiKit::Label(language->gameObject(), "Name", UiKit::Center({24.0f, 2.0f}, {280.0f, 60.0f}), "",
                                   UiStyle::FONT_BODY);
    // One handle serves the language, name and credits buttons; the lambdas copy it, so they do
    // not depend on this function's locals after it returns.
    Handle<SettingsDialog> self = H(d);
    ButtonAction::Set(language, [self] {
        if (SettingsDialog* s = self.Get()) s->OnLanguage();
    });
    Button* name = UiKit::MakeButton(o, "Name", UiKit::Top({0.0f, -340.0f}, {380.0f, 72.0f}), ButtonKind::Secondary,
                                     "Settings.Name");
    ButtonAction::Set(name, [self] {
        if (SettingsDialog* s = self.Get()) s->OnName();
    });
    Button* rate = UiKit::MakeButton(o, "Rate", UiKit::Top({0.0f, -424.0f}, {380.0f, 72.0f}), ButtonKind::Dark,
                                     "Settings.Rate", UiPictures::ICON_STAR);
    // Links are opened by the menu script, which is given the name of a link rather than its
    // address.
    Handle<MainMenuScript> menu = H(m.script);
    ButtonAction::Set(rate, [menu] {
        if (MainMenuScript* s = menu.Get()) s->OnOpenLink(ExternalLinks::RATE);
    });
    Button* website = UiKit::MakeButton(o, "Website", UiKit::Top({0.0f, -508.0f}, {380.0f, 72.0f}), ButtonKind::Dark,
                                        "Settings.Website", MenuPictures::GLOBE);
    ButtonAction::Set(website, [menu] {
        if (MainMenuScript* s = menu.Get()) s->OnOpenLink("website");
    });
    Button* credits = UiKit::MakeButton(o, "Credits", UiKit::Bottom({0.0f, 34.0f}, {220.0f, 64.0f}), ButtonKind::Dark,
                                        "Settings.Credits");
    ButtonAction::Set(credits, [self] {
        if (SettingsDialog* s = self.Get()) s->OnCredits();
    });
    // The social network's log-in row: only with a network installed.
    Button* social = UiKit::MakeButton(o, "SocialLogin", UiKit::Top({0.0f, -592.0f}, {380.0f, 64.0f}), ButtonKind::Secondary,
                                       "Settings.Login");
    d->socialRow = &social->gameObject();
    // Plain copies of the pointers in Menu. If this builder ran before those of the three dialogs,
    // the settings would keep null here even after the dialogs had been made.
    d->languageDialog = m.language;
    d->nameDialog = m.name;
    d->credits = m.credits;
    MenuBuild::CloseButton(*d);
    m.settings = d;
}

void BuildRate(Menu& m) {
    auto* d = MenuBuild::StackDialog<RateDialog>(*m.dialogs, "RateDialog", {440.0f, 480.0f});
    GameObject& o = d->gameObject();
    MenuBuild::Title(*d, "Rate.Title");
    // The five stars are a picture and take no rating: they are neither stored in the dialog nor
    // given an action. They are 66 apart, from x = -132 to 132.
    for (int i = 0; i < 5; ++i)
        UiKit::Icon(o, "Star" + std::to_string(i + 1), UiKit::Top({(i - 2) * 66.0f, -96.0f}, {60.0f, 60.0f}),
                    UiPictures::ICON_STAR, UiStyle::GOLD);
    Body(o, "Body", UiKit::Top({0.0f, -170.0f}, {380.0f, 80.0f}), "Rate.Body");
    // No close button is added to this dialog, so each of the three answers has its own method to
    // call.
    Handle<RateDialog> self = H(d);
    Button* yes = UiKit::MakeButton(o, "Yes", UiKit::Bottom({0.0f, 124.0f}, {300.0f, 72.0f}), ButtonKind::Primary, "Rate.Yes");
    ButtonAction::Set(yes, [self] {
        if (RateDialog* s = self.Get()) s->OnYes();
    });
    // Two buttons 180 wide, centred at -96 and 96, leave a gap of 12 between them under the wider
    // yes button.
    Button* later = UiKit::MakeButton(o, "Later", UiKit::Bottom({-96.0f, 36.0f}, {180.0f, 64.0f}), ButtonKind::Secondary,
                                      "Rate.Later");
    ButtonAction::Set(later, [self] {
        if (RateDialog* s = self.Get()) s->OnLater();
    });
    Button* never = UiKit::MakeButton(o, "Never", UiKit::Bottom({96.0f, 36.0f}, {180.0f, 64.0f}), ButtonKind::Dark, "Rate.Never");
    ButtonAction::Set(never, [self] {
        if (RateDialog* s = self.Get()) s->OnNever();
    });
    m.rate = d;
}

void BuildQuit(Menu& m) {
    auto* d = MenuBuild::StackDialog<PlainDialog>(*m.dialogs, "QuitDialog", {420.0f, 320.0f});
    GameObject& o = d->gameObject();
    MenuBuild::Title(*d, "Quit.Title");
    Body(o, "Body", UiKit::Top({0.0f, -96.0f}, {360.0f, 70.0f}), "Quit.Body");
    // The two answers go to different objects: yes asks the menu script to leave the app, no just
    // closes this dialog. Hence two handles.
    Handle<MainMenuScript> menu = H(m.script);
    Handle<PlainDialog> self = H(d);
    Button* yes = UiKit::MakeButton(o, "Yes", UiKit::Bottom({96.0f, 36.0f}, {170.0f, 70.0f}), ButtonKind::Danger, "Quit.Yes");
    ButtonAction::Set(yes, [menu] {
        if (MainMenuScript* s = menu.Get()) s->OnQuitApp();
    });
    Button* no = UiKit::MakeButton(o, "No", UiKit::Bottom({-96.0f, 36.0f}, {170.0f, 70.0f}), ButtonKind::Secondary, "Quit.No");
    ButtonAction::Set(no, [self] {
        if (PlainDialog* s = self.Get()) s->OnClose();
    });
    m.quit = d;
}

// ---------------------------------------------------------------- world pages

LevelButtonScript* BuildLevelButton(Menu& m, GameObject& grid, int world, int level, Vec2 at) {
    // Builds one level button at a place the caller has worked out from the grid. world and level
    // both count from 0; the label further down shows level + 1, so level 0 reads "1".
    Image* face = UiKit::Panel(grid, "Level" + Level(world, level).ToString(), UiKit::Center(at, {56.0f, 56.0f}),
                               WORLD_TINT[world], UiPictures::BUTTON);
    face->raycastTarget = true;
    GameObject& o = face->gameObject();
    Image* halo = UiKit::Icon(o, "Halo", UiKit::Center({0.0f, 0.0f}, {120.0f, 120.0f}), MenuPictures::HALO, UiStyle::GOLD);
    // The halo is 120 wide and reaches 60 units from the centre, while the next button's centre is
    // 62 away. If it took the pointer it would cover much of the neighbouring buttons.
    halo->raycastTarget = false;
    o.AddComponent<Button>();
    auto* script = o.AddComponent<LevelButtonScript>();
    script->world = world;
    script->level = level;
    script->background = face;
    script->backgroundSprites = {UiPictures::Picture(UiPictures::BUTTON)};
    script->halo = &halo->gameObject();
    // What the level is about, on a badge at its corner: by iconIndex, plain goals (and wind),
    // keeper, wall, targets, goal segments, pins, ducks, coins.
    Image* badge = UiKit::Icon(o, "TypeBadge", UiKit::Center({21.0f, 21.0f}, {26.0f, 26.0f}), UiPictures::CIRCLE, UiStyle::NAVY_DARK);
    script->typeBadge = &badge->gameObject();
    // The ball is also entry 0 of the list below, so the badge starts with a valid picture before
    // the script chooses one.
    script->typeIcon = UiKit::Icon(badge->gameObject(), "TypeIcon", UiKit::Center({0.0f, 0.0f}, {18.0f, 18.0f}),
                                   UiPictures::ICON_BALL, UiStyle::WHITE);
    // The script picks from this list by position. A new icon belongs at the end, since one put in
    // the middle would shift the meaning of those after it.
    for (const char* icon : {UiPictures::ICON_BALL, UiPictures::ICON_KEEPER, UiPictures::ICON_WALL, UiPictures::ICON_TARGET,
                             UiPictures::ICON_GOAL, UiPictures::ICON_PIN, UiPictures::ICON_DUCK, UiPictures::ICON_COIN})
        script->typeIcons.push_back(UiPictures::Picture(icon));
    // Same size and picture as the face, so it hides the coloured face completely while the level
    // is locked.
    Image* locked = UiKit::Panel(o, "LockedFace", UiKit::Center({0.0f, 0.0f}, {56.0f, 56.0f}), UiStyle::GREY,
                                 UiPictures::BUTTON);
    // Lets presses through to the face below, so the script's OnClick still hears a press on a
    // locked level.
    locked->raycastTarget = false;
    script->lockBackground = &locked->gameObject();
    script->lockImage = &UiKit::Icon(o, "Lock", UiKit::Center({0.0f, 2.0f}, {32.0f, 32.0f}), MenuPictures::LOCK,
                                     UiStyle::NAVY_DARK)->gameObject();
    script->textNumber = UiKit::Label(o, "Number", UiKit::Center({0.0f, 3.0f}, {54.0f, 48.0f}), std::to_string(level + 1),
                                      UiStyle::FONT_BODY);
    // The stars hang below the 56 unit face at x = -18, 0 and 18. The middle one sits 3 units
    // lower, its bottom at -48, which is just half of the 96 unit row height, so it stays inside
    // its own cell.
    for (int i = 0; i < 3; ++i)
        script->stars[i] = &UiKit::Icon(o, "Star" + std::to_string(i + 1),
                                        UiKit::Center({(i - 1) * 18.0f, i == 1 ? -38.0f : -35.0f}, {20.0f, 20.0f}),
                                        UiPictures::ICON_STAR, UiStyle::GOLD)->gameObject();
    // The button reports to the level selection, so m.levelSelect must be set before the pages are
    // built.
    script->levelSelect = m.levelSelect;
    Handle<LevelButtonScript> self = H(script);
    // Looks up the Button added to the face earlier in this function; the component has to be
    // there before the action is set.
    ButtonAction::Set(o.GetComponent<Button>(), [self] {
        if (LevelButtonScript* s = self.Get()) s->OnClick();
    });
    // The caller keeps the pointer for the world's first level, which the world lock needs.
    return script;
}

void BuildWorldLock(Menu& m, GameObject& page, int world, LevelButtonScript* first, WorldGrid& grid) {
    // The panel shares the board's centre and height. It is 500 wide, and the outer columns of
    // buttons end 245 units from the middle, so the whole grid lies behind it.
    Image* panel = UiKit::Panel(page, "WorldLock", UiKit::Center({0.0f, -10.0f}, {500.0f, 330.0f}), UiStyle::PANEL);
    panel->raycastTarget = true;  // the locked grid below takes no presses
    GameObject& o = panel->gameObject();
    UiKit::Icon(o, "Lock", UiKit::Top({0.0f, -20.0f}, {80.0f, 80.0f}), MenuPictures::LOCK, UiStyle::GOLD);
    UiKit::KeyLabel(o, "Title", UiKit::Top({0.0f, -104.0f}, {440.0f, 44.0f}), "WorldLock.Title", UiStyle::FONT_LARGE);
    auto* lock = o.AddComponent<WorldLockCoins>();
    lock->world = world;
    // The lock works on the button of the world's level 0, so the buttons have to be made before
    // the lock.
    lock->firstLevel = first;
    lock->coinShop = m.coinShop;
    lock->textMoreStars = UiKit::Label(o, "MoreStars", UiKit::Top({0.0f, -150.0f}, {440.0f, 36.0f}), "", UiStyle::FONT_SMALL,
                                       UiStyle::TEXT_SOFT);
    Text* price = nullptr;
    Button* buy = MenuBuild::PriceButton(o, "Buy", UiKit::Bottom({0.0f, 30.0f}, {280.0f, 80.0f}), UiPictures::ICON_COIN, price);
    // price is null until PriceButton has run, so it is copied into the lock after that call.
    lock->textPrice = price;
    Handle<WorldLockCoins> self = H(lock);
    ButtonAction::Set(buy, [self] {
        if (WorldLockCoins* s = self.Get()) s->OnBuy();
    });
    // Gives the grid the whole panel, text and button included, as one object to show or hide.
    // World 0 does not come through here, so its grid keeps the field's default.
    grid.lockOverlay = &o;
}

void BuildWorldPage(Menu& m, GameObject& content, int world) {
    // Anchored and pivoted at the left edge of the content, so the offset is simply the page's
    // index times its width: 0, 540 and 1080 for the three worlds.
    GameObject* page = UiKit::Node(content, "World" + std::to_string(world + 1),
                                   {{0.0f, 0.5f}, {PAGE_WIDTH * world, 0.0f}, {PAGE_WIDTH, 520.0f}, {0.0f, 0.5f}});
    Image* board = UiKit::Panel(*page, "Board", UiKit::Center({0.0f, -10.0f}, {512.0f, 330.0f}),
                                UiStyle::PANEL_INNER.WithAlpha(0.72f));
    // Leaves the gaps between level buttons open to the pointer, so a drag may start there and
    // reach the scroll view behind.
    board->raycastTarget = false;
    auto* grid = board->gameObject().AddComponent<WorldGrid>();
    grid->world = world;
    // The grid gets the same cell size and first cell that place the buttons below. Its marker can
    // then be put on a level by the same sum; changing one without the other would set the marker
    // beside the buttons.
    grid->cellSize = CELL;
    // Centre of column 0, row 0. Going 3.5 columns left centres a row of eight: -3.5 * 62 = -217,
    // and the eighth lands on 217. The height is 62 + 40 = 102, so the rows fall at 102, 6 and
    // -90.
    grid->firstCell = Vec2(-3.5f * CELL.x, CELL.x + 40.0f);
    LevelButtonScript* first = nullptr;
    for (int l = 0; l < Level::LEVELS_IN_WORLD; ++l) {
        LevelManager::GridCell cell = LevelManager::GetProgressCell(l);
        // Rows count downwards while y grows upwards, hence the minus. Column 1, row 1 gives (-217
        // + 62, 102 - 96) = (-155, 6). Which cell a level gets is left to LevelManager, so the
        // path through the grid need not run row by row.
        Vec2 at = grid->firstCell + Vec2(CELL.x * cell.column, -CELL.y * cell.row);
        LevelButtonScript* b = BuildLevelButton(m, board->gameObject(), world, l, at);
        if (l == 0) first = b;
    }
    // Made after the level buttons so that it is drawn over them, and parked on the first cell
    // until the grid moves it.
    Image* marker = UiKit::Icon(board->gameObject(), "OwnMarker", UiKit::Center(grid->firstCell, {40.0f, 40.0f}),
                                MenuPictures::MARKER, UiStyle::GOLD);
    marker->raycastTarget = false;
    grid->ownMarker = marker->GetComponent<RectTransform>();
    // 44 units above a cell's centre. The marker is 40 high, so its lower edge is at 24 and
    // overlaps the top of the 56 unit face by 4.
    grid->markerOffset = Vec2(0.0f, 44.0f);
    // The first world is open from the start and gets no lock.
    if (world > 0) BuildWorldLock(m, *page, world, first, *grid);
}

void BuildLastPage(Menu& m, GameObject& content) {
    // Sits in the slot after the three worlds, at 3 * 540 = 1620. The 3 is written out here, so a
    // further world would land on top of this page unless it is changed too.
    GameObject* page = UiKit::Node(content, "MorePage",
                                   {{0.0f, 0.5f}, {PAGE_WIDTH * 3, 0.0f}, {PAGE_WIDTH, 520.0f}, {0.0f, 0.5f}});
    Image* panel = UiKit::Panel(*page, "Panel", UiKit::Center({0.0f, 0.0f}, {460.0f, 300.0f}), UiStyle::PANEL);
    UiKit::FitLabel(panel->gameObject(), "Title", UiKit::Top({0.0f, -30.0f}, {420.0f, 50.0f}), "WorldMore.Title",
                    UiStyle::FONT_LARGE, UiStyle::GOLD);
    Body(panel->gameObject(), "Body", UiKit::Center({0.0f, 10.0f}, {400.0f, 90.0f}), "WorldMore.Body");
    Button* endless = UiKit::MakeButton(panel->gameObject(), "EndlessGame", UiKit::Bottom({0.0f, 30.0f}, {280.0f, 76.0f}),
                                        ButtonKind::Gold, "MainMenu.Button.EndlessGame", UiPictures::ICON_BALL);
    Handle<MainMenuScript> menu = H(m.script);
    ButtonAction::Set(endless, [menu] {
        if (MainMenuScript* s = menu.Get()) s->OnOpenEndlessGame();
    });
    // Without the endless game the page remains, with its title and text but no button.
    endless->gameObject().SetActive(MainMenuScript::HasEndlessGame());
}

// Builds the whole page while it is active and hides it at the end. startPage is an index into the
// scrolled pages, where 0 is the first world and 3 the page that follows the worlds.
GameObject* BuildLevelSelectPage(Menu& m, int startPage) {
    GameObject* page = UiKit::Stretch(*m.root, "LevelSelectPage");
    auto* worlds = page->AddComponent<WorldSelectionScript>();
    worlds->startWorldPage = startPage;
    // One name for each scrolled page, in page order; the fourth belongs to the page after the
    // worlds. The first three match the names given to TextKeys in BuildMainMenu.
    worlds->pageNameKeys = {"World.Name1", "World.Name2", "World.Name3", "WorldMore.Name"};
    worlds->spriteDotSelected = UiPictures::Picture(MenuPictures::DOT);
    worlds->spriteDotUnselected = UiPictures::Picture(MenuPictures::DOT_RING);
    // A full-screen background for each page, made before the page's other content so that it lies
    // behind. They are outside the scrolled content and do not move with it; the script gets both
    // the image and its object.
    for (int i = 0; i < WorldSelectionScript::PAGES; ++i) {
        GameObject* element = UiKit::Stretch(*page, "Background" + std::to_string(i + 1));
        auto* img = element->AddComponent<Image>();
        img->sprite = UiPictures::Picture(MenuPictures::WORLD_BACKGROUNDS[i]);
        img->raycastTarget = false;
        worlds->backgrounds[i] = img;
        worlds->backgroundElements[i] = element;
    }
    worlds->textCity = UiKit::Label(*page, "City", UiKit::Top({0.0f, -128.0f}, {420.0f, 60.0f}), "", UiStyle::FONT_TITLE);
    UiKit::SetGradient(*worlds->textCity.Get(), UiStyle::GOLDEN);
    GameObject* stars = UiKit::Node(*page, "WorldStars", UiKit::Top({0.0f, -190.0f}, {200.0f, 40.0f}));
    worlds->imageTotalStars = &UiKit::Icon(*stars, "Icon", UiKit::Left({0.0f, 0.0f}, {36.0f, 36.0f}), UiPictures::ICON_STAR,
                                           UiStyle::GOLD)->gameObject();
    worlds->textTotalStars = UiKit::Label(*stars, "Count", UiKit::Left({44.0f, 0.0f}, {150.0f, 40.0f}), "0/72",
                                          UiStyle::FONT_BODY, UiStyle::WHITE, TextAnchor::MiddleLeft);

    // The scroll view of the pages: drag or flick, and it snaps to a page.
    GameObject* view = UiKit::Node(*page, "Pages", UiKit::Center({0.0f, -40.0f}, {PAGE_WIDTH, 560.0f}));
    // An invisible image that fills the view. It gives the pointer something to hit where no
    // button lies, so that a drag can begin there.
    auto* catcher = view->AddComponent<Image>();
    catcher->color = Color::Clear();
    // The content is several pages wide; the mask cuts off the pages to the left and right of the
    // view.
    view->AddComponent<RectMask2D>();
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->vertical = false;
    // With anchor and pivot on its left edge, the content stands on page 0 at x = 0 and on page n
    // at -540 * n.
    GameObject* content = UiKit::Node(*view, "Content", {{0.0f, 0.5f}, {0.0f, 0.0f},
                                                        {PAGE_WIDTH * WorldSelectionScript::PAGES, 560.0f}, {0.0f, 0.5f}});
    scroll->content = content->GetComponent<RectTransform>();
    auto* snap = view->AddComponent<ScrollSnapScript>();
    // The snapping has to count the same pages as the content's width; otherwise it would come to
    // rest between two of them.
    snap->screens = WorldSelectionScript::PAGES;
    worlds->scrollSnap = snap;
    for (int w = 0; w < Level::WORLDS_COUNT; ++w) BuildWorldPage(m, *content, w);
    BuildLastPage(m, *content);

    // Four dots, 34 apart around the middle: x = -51, -17, 17 and 51. They start as rings, and the
    // script swaps in the filled picture for the current page.
    for (int i = 0; i < WorldSelectionScript::PAGES; ++i) {
        Image* dot = UiKit::Icon(*page, "Dot" + std::to_string(i + 1),
                                 UiKit::Bottom({(i - 1.5f) * 34.0f, 150.0f}, {24.0f, 24.0f}), MenuPictures::DOT_RING);
        worlds->dots[i] = dot;
    }
    Handle<WorldSelectionScript> self = H(worlds);
    // Centred on the same height as the dots: 134 + 56 / 2 = 162, and for the dots 150 + 24 / 2 =
    // 162.
    Button* prev = UiKit::IconButton(*page, "PrevWorld", UiKit::Bottom({-130.0f, 134.0f}, {56.0f, 56.0f}), MenuPictures::ARROW_LEFT);
    ButtonAction::Set(prev, [self] {
        if (WorldSelectionScript* s = self.Get()) s->OnPrev();
    });
    Button* next = UiKit::IconButton(*page, "NextWorld", UiKit::Bottom({130.0f, 134.0f}, {56.0f, 56.0f}), MenuPictures::ARROW_RIGHT);
    ButtonAction::Set(next, [self] {
        if (WorldSelectionScript* s = self.Get()) s->OnNext();
    });
    worlds->buttonPrev = prev;
    worlds->buttonNext = next;
    // Hidden last, once its parts are wired. The main page is the one left active, and the menu
    // script switches between them.
    page->SetActive(false);
    return page;
}

// Holds a message and no button; the way out is the back button, which lies on the menu canvas and
// not on the page.
GameObject* BuildMultiplayerPage(Menu& m) {
    GameObject* page = UiKit::Stretch(*m.root, "MultiplayerPage");
    Image* panel = UiKit::Panel(*page, "Panel", UiKit::Center({60.0f, 0.0f}, {380.0f, 300.0f}), UiStyle::PANEL);
    UiKit::KeyLabel(panel->gameObject(), "Title", UiKit::Top({0.0f, -30.0f}, {340.0f, 50.0f}), "MainMenu.Multiplayer",
                    UiStyle::FONT_TITLE, UiStyle::GOLD);
    Body(panel->gameObject(), "Body", UiKit::Center({0.0f, -20.0f}, {340.0f, 150.0f}), "Multiplayer.Soon");
    // Starts hidden for the same reason as the level selection: the main page is shown first.
    page->SetActive(false);
    return page;
}

// ---------------------------------------------------------------- main page

void IconRowButton(GameObject& parent, std::string_view name, float x, std::string_view icon, std::function<void()> action,
                   std::vector<Handle<GameObject>>* hiddenList = nullptr) {
    // Makes one button of the row along the bottom, with x counted from the middle. The buttons
    // are 72 wide and the callers place them 90 apart, from -180 to 180, which leaves 18 between
    // them.
    Button* b = UiKit::IconButton(parent, name, UiKit::Bottom({x, 40.0f}, {72.0f, 72.0f}), icon);
    ButtonAction::Set(b, std::move(action));
    if (hiddenList) hiddenList->emplace_back(&b->gameObject());
}

GameObject* BuildMainPage(Menu& m) {
    GameObject* page = UiKit::Stretch(*m.root, "MainPage");
    MenuBuild::Logo(*page, UiKit::Top({0.0f, -150.0f}, {500.0f, 160.0f}));
    // One handle is copied into the callbacks of this page. The script itself is also written to
    // below without a check, so m.script must not be null here.
    Handle<MainMenuScript> menu = H(m.script);
    Button* play = UiKit::MakeButton(*page, "Play", UiKit::Bottom({-70.0f, 360.0f}, {300.0f, 88.0f}), ButtonKind::Primary,
                                     "MainMenu.Play", UiPictures::ICON_PLAY);
    ButtonAction::Set(play, [menu] {
        if (MainMenuScript* s = menu.Get()) s->OpenLevelSelect(false);
    });
    Button* multi = UiKit::MakeButton(*page, "Multiplayer", UiKit::Bottom({-70.0f, 256.0f}, {300.0f, 80.0f}),
                                      ButtonKind::Secondary, "MainMenu.Multiplayer", UiPictures::ICON_TROPHY);
    ButtonAction::Set(multi, [menu] {
        if (MainMenuScript* s = menu.Get()) s->OnOpenMultiplayer();
    });
    // The script gets the button, the lock and the lock's text separately, so it can present
    // multiplayer as locked or open without searching the page.
    m.script->multiplayerButton = multi;
    // The lock's reason runs on under the footballer's feet: long in most languages.
    GameObject* lock = UiKit::Node(*page, "MultiplayerLock", UiKit::Bottom({-10.0f, 212.0f}, {440.0f, 40.0f}));
    UiKit::Icon(*lock, "Icon", UiKit::Left({0.0f, 0.0f}, {28.0f, 28.0f}), MenuPictures::LOCK, UiStyle::GOLD);
    m.script->multiplayerLockText = UiKit::FitLabel(*lock, "Text", UiKit::Left({34.0f, 0.0f}, {406.0f, 36.0f}), "",
                                                    UiStyle::FONT_SMALL, UiStyle::TEXT_SOFT, TextAnchor::MiddleLeft);
    m.script->multiplayerLock = lock;
    // Narrower than Play but in line with it on the left: -80 - 140 = -220, and for Play -70 - 150
    // = -220. Its right edge at 60 leaves 16 units to the wardrobe button.
    Button* endless = UiKit::MakeButton(*page, "Endless", UiKit::Bottom({-80.0f, 136.0f}, {280.0f, 70.0f}), ButtonKind::Gold,
                                        "MainMenu.Button.EndlessGame", UiPictures::ICON_BALL);
    ButtonAction::Set(endless, [menu] {
        if (MainMenuScript* s = menu.Get()) s->OnOpenEndlessGame();
    });
    m.script->endlessButton = &endless->gameObject();
    // The wardrobe, under the footballer it dresses.
    Button* customize = UiKit::MakeButton(*page, "Customize", UiKit::Bottom({161.0f, 136.0f}, {170.0f, 70.0f}),
                                          ButtonKind::Secondary, "MainMenu.Customize", UiPictures::ICON_HAT);
    // Copies the pointer now, so the wardrobe has to be built before this page; the same goes for
    // the settings and the two shops below.
    Handle<CustomizeDialog> wardrobe = H(m.customize);
    ButtonAction::Set(customize, [wardrobe] {
        if (CustomizeDialog* s = wardrobe.Get()) s->Open();
    });

    Handle<SettingsDialog> settings = H(m.settings);
    Handle<CoinShopDialog> coins = H(m.coinShop);
    Handle<EnergyShopDialog> energy = H(m.energyShop);
    IconRowButton(*page, "Settings", -180.0f, MenuPictures::GEAR, [settings] {
        if (SettingsDialog* s = settings.Get()) s->Open();
    });
    IconRowButton(*page, "CoinShop", -90.0f, UiPictures::ICON_COIN, [coins] {
        if (CoinShopDialog* s = coins.Get()) s->Open();
    });
    IconRowButton(*page, "EnergyShop", 0.0f, UiPictures::ICON_ENERGY, [energy] {
        if (EnergyShopDialog* s = energy.Get()) s->Open();
    });
    IconRowButton(*page, "Rate", 90.0f, UiPictures::ICON_STAR, [menu] {
        if (MainMenuScript* s = menu.Get()) s->OnOpenLink(ExternalLinks::RATE);
    });
    IconRowButton(*page, "Community", 180.0f, MenuPictures::GLOBE, [menu] {
        if (MainMenuScript* s = menu.Get()) s->OnOpenLink("social");
    });
    // The games service's leaderboards and achievements, the messages and the social
    // network's connect button: they come alive with the online services.
    auto& online = m.script->onlineEntryPoints;
    for (const char* name : {"Leaderboards", "Achievements", "Messages", "Connect"}) {
        Button* b = UiKit::IconButton(*page, name, UiKit::TopRight({-24.0f, -230.0f}, {64.0f, 64.0f}), UiPictures::ICON_TROPHY);
        online.emplace_back(&b->gameObject());
    }
    return page;
}

// The player's boosts under the logo, each opening the boost shop for itself.
void BuildBoostRow(Menu& m, GameObject& page) {
    // The shop goes on the dialog canvas although its buttons are on the main page, so it opens
    // above the menu. It is handed the coin shop, which therefore has to exist already.
    BoostShopDialog* shop = BuildBoostShop(*m.dialogs, m.coinShop, false);
    GameObject* row = UiKit::Node(page, "Boosts", UiKit::Top({0.0f, -330.0f}, {360.0f, 72.0f}));
    auto* boosts = row->AddComponent<MenuBoostRow>();
    boosts->shop = shop;
    Handle<MenuBoostRow> self = H(boosts);
    for (size_t i = 0; i < ALL_BOOSTS.size(); ++i) {
        BoostType type = ALL_BOOSTS[i];
        // The row is centred for five boosts: x runs from -144 to 144, and the buttons are 64 wide
        // with gaps of 8. With another number of boosts the 2.0 has to change, or the row moves
        // off centre.
        Button* b = UiKit::IconButton(*row, "Boost_" + std::string(BoostTypeName(type)),
                                      UiKit::Center({(static_cast<float>(i) - 2.0f) * 72.0f, 0.0f}, {64.0f, 64.0f}),
                                      UiPictures::ICON_STAR, ButtonKind::Dark);
        auto* stock = b->gameObject().AddComponent<BoostButtonScript>();
        // IconButton returns the button and not its picture, so the picture is searched for among
        // the children. The last child with an Image wins, so this must run before the badge is
        // added: the badge is an Image too and would be taken for the icon.
        for (Transform* child : b->transform().children())
            if (auto* icon = child->gameObject().GetComponent<Image>()) stock->icon = icon;
        Image* badge = UiKit::Panel(b->gameObject(), "Badge", UiKit::BottomRight({6.0f, -6.0f}, {34.0f, 26.0f}), UiStyle::GOLD,
                                    UiPictures::PILL);
        stock->textCount = UiKit::Label(badge->gameObject(), "Count", UiKit::Center({0.0f, 1.0f}, {34.0f, 26.0f}), "0",
                                        UiStyle::FONT_TINY, UiStyle::NAVY_DARK);
        // Called once the icon and the count label are in place, so the script has both when it
        // learns which boost it stands for.
        stock->SetType(type);
        // type is copied into the callback, so each button keeps its own boost after the loop has
        // moved on.
        ButtonAction::Set(b, [self, type] {
            if (MenuBoostRow* r = self.Get()) r->OpenShop(type);
        });
        boosts->entries.push_back({type, &b->gameObject()});
    }
}

// The menu's footballer, in the shirt of the menu's colours: legs with socks and boots
// that lift in turn, arms, a head with hair, and the ball he keeps up.
void BuildPlayerFigure(Menu& m) {
    // Stands on the menu canvas itself, not on the main page, so hiding the page does not hide the
    // figure; the script has to see to that through the animator it is given.
    GameObject* figure = UiKit::Node(*m.root, "PlayerFigure", UiKit::Center({150.0f, -60.0f}, {150.0f, 260.0f}));
    auto* animator = figure->AddComponent<Animator>();
    auto* f = figure->AddComponent<MenuPlayerFigure>();
    const Color skin = Color::FromBytes(236, 188, 146);
    const Color shirt = Color::FromBytes(220, 40, 110);
    auto part = [](GameObject& parent, std::string_view name, Box box, std::string_view picture, Color c) {
        Image* i = UiKit::Icon(parent, name, box, picture, c);
        // The figure is made after the pages and lies over part of them, so its parts must not
        // take presses meant for the buttons below.
        i->raycastTarget = false;
        // Lets a picture stretch to its box, so the one LEG picture can serve as thigh, sock and
        // arm in different proportions.
        i->preserveAspect = false;
        return i;
    };
    // Puts thigh, sock and boot under one node and returns its transform, so that moving the node
    // lifts the whole leg. The sign of x tells left from right: the boot is shifted 6 units
    // outwards, to -6 on the left leg and 6 on the right.
    auto leg = [&](std::string_view name, float x) {
        GameObject* l = UiKit::Node(*figure, name, UiKit::Center({x, -84.0f}, {40.0f, 110.0f}));
        part(*l, "Thigh", UiKit::Center({0.0f, 24.0f}, {72.0f, 64.0f}), MenuPictures::LEG, skin);
        part(*l, "Sock", UiKit::Center({0.0f, -18.0f}, {78.0f, 50.0f}), MenuPictures::LEG, Color::FromBytes(245, 245, 250));
        part(*l, "Boot", UiKit::Center({x > 0 ? 6.0f : -6.0f, -46.0f}, {44.0f, 20.0f}), UiPictures::PILL,
             Color::FromBytes(24, 24, 30));
        return l->GetComponent<RectTransform>();
    };
    f->legLeft = leg("LegLeft", -18.0f);
    f->legRight = leg("LegRight", 18.0f);
    // Groups the parts that move as one: arms, shorts, shirt, neck, head and hair. Made after the
    // legs, so the shorts cover the top of the thighs; within the group the order also matters,
    // with the hair laid over the head.
    GameObject* body = UiKit::Node(*figure, "Body", UiKit::Center({0.0f, 0.0f}, {150.0f, 260.0f}));
    part(*body, "ArmLeft", UiKit::Center({-60.0f, 8.0f}, {52.0f, 74.0f}), MenuPictures::LEG, skin);
    part(*body, "ArmRight", UiKit::Center({60.0f, 8.0f}, {52.0f, 74.0f}), MenuPictures::LEG, skin);
    part(*body, "Shorts", UiKit::Center({0.0f, -36.0f}, {92.0f, 48.0f}), UiPictures::PILL, UiStyle::NAVY_DARK);
    part(*body, "Shirt", UiKit::Center({0.0f, 22.0f}, {130.0f, 110.0f}), MenuPictures::SHIRT, shirt);
    UiKit::Label(*body, "Number", UiKit::Center({0.0f, 14.0f}, {60.0f, 50.0f}), "10", UiStyle::FONT_LARGE);
    part(*body, "Neck", UiKit::Center({0.0f, 74.0f}, {26.0f, 20.0f}), UiPictures::PILL, skin);
    part(*body, "Head", UiKit::Center({0.0f, 102.0f}, {62.0f, 66.0f}), MenuPictures::HEAD, skin);
    part(*body, "Hair", UiKit::Center({0.0f, 124.0f}, {64.0f, 30.0f}), UiPictures::PILL, Color::FromBytes(52, 34, 24));
    f->body = body->GetComponent<RectTransform>();
    // A child of the figure and not of the body, so it can move by itself; made last, it is drawn
    // in front.
    Image* ball = part(*figure, "Ball", UiKit::Center({26.0f, -82.0f}, {44.0f, 44.0f}), UiPictures::ICON_BALL, UiStyle::WHITE);
    // Turned back on after part switched it off: the ball has to stay round.
    ball->preserveAspect = true;
    f->ball = ball->GetComponent<RectTransform>();
    m.script->playerFigure = animator;
}

void BuildHeader(Menu& m, GameObject& flyCanvas) {
    // Hangs from the middle of the top edge, 16 units down. At 516 wide it leaves 12 on either
    // side of a 540 wide canvas.
    GameObject* header = UiKit::Node(*m.root, "Header", {{0.5f, 1.0f}, {0.0f, -16.0f}, {516.0f, 110.0f}, {0.5f, 1.0f}});
    auto* h = header->AddComponent<MenuHeader>();
    // Energy: its pill opens the energy shop.
    Image* energy = UiKit::Panel(*header, "EnergyBar", UiKit::TopLeft({0.0f, 0.0f}, {150.0f, 52.0f}), UiStyle::NAVY.WithAlpha(0.85f),
                                 UiPictures::PILL);
    // This pill carries a Button, added below, and has to take the pointer; the counter pills are
    // given no action.
    energy->raycastTarget = true;
    UiKit::Icon(energy->gameObject(), "Icon", UiKit::Left({4.0f, 0.0f}, {46.0f, 46.0f}), UiPictures::ICON_ENERGY, UiStyle::GOLD);
    auto* bar = energy->gameObject().AddComponent<UIEnergyBar>();
    bar->textPercentage = UiKit::Label(energy->gameObject(), "Count", UiKit::Right({-14.0f, 0.0f}, {90.0f, 48.0f}), "",
                                       UiStyle::FONT_BODY, UiStyle::WHITE, TextAnchor::MiddleRight);
    // A node of its own below the pill, so the countdown can be hidden while the energy count
    // stays.
    GameObject* timer = UiKit::Node(*header, "EnergyTimer", UiKit::TopLeft({0.0f, -56.0f}, {150.0f, 30.0f}));
    bar->timerObject = timer;
    bar->textTimer = UiKit::Label(*timer, "Text", UiKit::Center({0.0f, 0.0f}, {150.0f, 30.0f}), "", UiStyle::FONT_SMALL,
                                  UiStyle::TEXT_SOFT);
    // A level start's cost drops out of the pill for a moment.
    Text* spent = UiKit::Label(energy->gameObject(), "Spent", UiKit::Center({30.0f, -40.0f}, {120.0f, 30.0f}), "-1",
                               UiStyle::FONT_BODY, UiStyle::RED);
    // Kept inactive until the energy bar plays it; otherwise the "-1" would show from the start.
    spent->gameObject().SetActive(false);
    bar->energyAnimation = &spent->gameObject();
    // The press goes to the bar, which opens the shop through this pointer, so the shop has to be
    // built before the header.
    bar->energyShop = m.energyShop;
    auto* pressEnergy = energy->gameObject().AddComponent<Button>();
    Handle<UIEnergyBar> barHandle = H(bar);
    ButtonAction::Set(pressEnergy, [barHandle] {
        if (UIEnergyBar* b = barHandle.Get()) b->OnPressed();
    });

    // Four counters in two columns from the right: 120 units wide at the edge, and 150 wide
    // starting 134 in, which leaves 14 between them. They are filed by MenuHeader's constants, so
    // the order of these statements does not matter.
    h->counters[MenuHeader::COINS] = CounterPill(*header, "Coins", UiKit::TopRight({-134.0f, 0.0f}, {150.0f, 52.0f}),
                                                 UiPictures::ICON_COIN);
    h->counters[MenuHeader::GOLD_BALLS] = CounterPill(*header, "GoldBalls", UiKit::TopRight({0.0f, 0.0f}, {120.0f, 52.0f}),
                                                      UiPictures::ICON_GOLDBALL);
    h->counters[MenuHeader::STARS] = CounterPill(*header, "Stars", UiKit::TopRight({-134.0f, -60.0f}, {150.0f, 46.0f}),
                                                 UiPictures::ICON_STAR, UiStyle::GOLD);
    h->counters[MenuHeader::TROPHIES] = CounterPill(*header, "Trophies", UiKit::TopRight({0.0f, -60.0f}, {120.0f, 46.0f}),
                                                    UiPictures::ICON_TROPHY, UiStyle::GOLD);
    // Here the order does matter: star, trophy, coin, gold ball, which is not the order in which
    // the pills are built above.
    h->icons = {UiPictures::Picture(UiPictures::ICON_STAR), UiPictures::Picture(UiPictures::ICON_TROPHY),
                UiPictures::Picture(UiPictures::ICON_COIN), UiPictures::Picture(UiPictures::ICON_GOLDBALL)};
    // The flying icons get a layer on a canvas of their own, so they can cross the dialogs as well
    // as the header.
    GameObject* fly = UiKit::Stretch(flyCanvas, "FlyLayer");
    h->flyLayer = fly->GetComponent<RectTransform>();
    h->flyFrom = Vec2(0.0f, -60.0f);
}

void BuildToast(Scene& scene) {
    Canvas* canvas = UiKit::MakeCanvas(scene, "ToastCanvas", UiStyle::ORDER_TEXTS);
    // Starts at y = 160, the same as hiddenY below. The panel is 84 high, so its lower edge is
    // still 76 units above the top of the screen.
    Image* panel = UiKit::Panel(canvas->gameObject(), "Toast", UiKit::Top({0.0f, 160.0f}, {460.0f, 84.0f}), UiStyle::GREEN);
    // The toast passes over the header and must not catch presses while it is there.
    panel->raycastTarget = false;
    auto* toast = panel->gameObject().AddComponent<MenuToast>();
    toast->panel = panel->GetComponent<RectTransform>();
    toast->text = UiKit::Label(panel->gameObject(), "Text", UiKit::Center({0.0f, 2.0f}, {430.0f, 70.0f}), "", UiStyle::FONT_BODY);
    // The two resting heights the toast moves between, measured from the top edge: 140 below it
    // when shown, 160 above it when hidden.
    toast->shownY = -140.0f;
    toast->hiddenY = 160.0f;
}

// Builds the scene in order of dependence: audio and texts, canvases, the two scripts, dialogs,
// pages, and at last the links back into the scripts. Builders copy pointers out of Menu as they
// run, so moving a call can leave a null link without an error at compile time.
void BuildMainMenu(Scene& scene) {
    RunObjects::Ensure(scene);
    MenuStart start;
    if (const MenuStart* given = scene.setup<MenuStart>()) start = *given;
    // A page named in the MenuStart wins; without one the selection opens on the page remembered
    // in SceneFlow. The page passed on is the index used by the scroll view.
    int worldPage = start.worldPage.value_or(SceneFlow::lastWorldPage);

    scene.CreateObject("MenuAudio")->AddComponent<AudioManagerMenu>();
    // A music manager from an earlier scene may still be there, perhaps fading out. It is kept and
    // its fade cancelled, so a second one is made only when none exists.
    if (AudioManagerMusic* music = AudioManagerMusic::instance()) {
        music->CancelFadeOut();
    } else {
        AudioManagerMusic::EnsurePersistent(scene, "MenuMusic");
    }
    scene.CreateObject("TextKeys")->AddComponent<TextKeys>()->worldNames = {"World.Name1", "World.Name2", "World.Name3"};

    // Lives just for the length of this function. Callbacks must capture handles copied out of it,
    // as they do here, and not a reference to the struct itself.
    Menu m;
    m.scene = &scene;
    Canvas* canvas = UiKit::MakeCanvas(scene, "MenuCanvas", UiStyle::ORDER_HUD);
    m.root = &canvas->gameObject();
    auto* group = m.root->AddComponent<CanvasGroup>();
    // The first child of the menu canvas, so the pages built later are drawn over it. It shows
    // behind the main and multiplayer pages; the level selection brings its own backgrounds.
    Image* bg = UiKit::Icon(*m.root, "Background", UiKit::Center({0.0f, 0.0f}, {540.0f, 960.0f}), MenuPictures::BG_MAIN);
    MenuBuild::StretchOver(*bg);
    bg->preserveAspect = false;
    bg->raycastTarget = false;
    Canvas* dialogs = UiKit::MakeCanvas(scene, "DialogCanvas", UiStyle::ORDER_DIALOGS);
    m.dialogs = &dialogs->gameObject();
    // One step above the toast's canvas, which uses ORDER_TEXTS itself.
    Canvas* fly = UiKit::MakeCanvas(scene, "FlyCanvas", UiStyle::ORDER_TEXTS + 1);

    // The scripts sit on an object outside the canvases, so they keep running while pages are
    // hidden.
    GameObject* scripts = scene.CreateObject("MainMenu");
    m.script = scripts->AddComponent<MainMenuScript>();
    m.script->start = start;
    m.levelSelect = scripts->AddComponent<LevelSelectUIManager>();
    // One group for the menu and one for the dialogs, so the level selection can act on both
    // together. The toast and the flying icons are on other canvases and stay unaffected.
    m.levelSelect->menuGroups = {group, m.dialogs->AddComponent<CanvasGroup>()};

    BuildEnergyShop(m);
    BuildCoinShop(m);
    BuildPrematch(m);
    BuildLanguage(m);
    BuildName(m);
    BuildCredits(m);
    BuildSettings(m);
    BuildRate(m);
    BuildQuit(m);
    m.customize = BuildCustomizeDialog(*m.dialogs, m.coinShop);
    // Closes the circle: the prematch dialog was given the level selection while being built, and
    // the level selection can get the dialog only now that it exists.
    m.levelSelect->prematch = m.prematch;
    m.levelSelect->energyShop = m.energyShop;

    m.script->levelSelectPage = BuildLevelSelectPage(m, worldPage);
    m.script->multiplayerPage = BuildMultiplayerPage(m);
    m.script->mainPage = BuildMainPage(m);
    // Needs the finished main page as its parent, so it cannot move above the line before it.
    BuildBoostRow(m, *m.script->mainPage.Get());
    BuildPlayerFigure(m);
    BuildHeader(m, fly->gameObject());
    // Placed on the menu canvas after the pages, so one button serves the pages it returns from
    // and is drawn above them. The script receives its object in order to hide it on the main
    // page.
    Button* back = UiKit::IconButton(*m.root, "Back", UiKit::BottomLeft({24.0f, 24.0f}, {76.0f, 76.0f}), MenuPictures::ARROW_LEFT);
    Handle<MainMenuScript> menu = H(m.script);
    ButtonAction::Set(back, [menu] {
        if (MainMenuScript* s = menu.Get()) s->OnMainMenu();
    });
    m.script->backButton = &back->gameObject();
    m.script->quitDialog = m.quit;
    m.script->rateDialog = m.rate;
    m.script->nameDialog = m.name;
    m.script->levelSelect = m.levelSelect;
    BuildToast(scene);
}

}  // namespace

// BuildMainMenu is local to this source, so this registration is what lets the scene be loaded by
// name.
VELMORA_SCENE("MainMenu", BuildMainMenu);

}  // namespace velmora
