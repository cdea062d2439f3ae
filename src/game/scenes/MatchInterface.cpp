/*
 * Builds the whole match screen in code: HUD, texts over the pitch, dialogs, and an overlay with
 * the spinner and video screen. Each builder creates nodes, adds the controller component that
 * will drive them, and stores the widgets in that controller's fields; the controllers in turn are
 * stored on the shared UIManager, which is how the running match reaches them. Nothing is animated
 * or filled in from game state here, so many labels start empty and many parts start inactive.
 * BuildMatchInterface runs the builders in order and needs a UIManager already on the object it is
 * given.
 */
#include "game/scenes/MatchInterface.h"

#include "game/scenes/ShopDialogs.h"
#include "game/ui/EnergyShopDialog.h"

#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/ParticleSystem.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "game/match/AfterMatchDialog.h"
#include "game/match/AfterMatchEndlessAnimation.h"
#include "game/match/BoostIntroDialog.h"
#include "game/match/DialogBalls.h"
#include "game/match/DialogDoubleCoins.h"
#include "game/match/Hud.h"
#include "game/match/HudWidgets.h"
#include "game/match/KickLightControl.h"
#include "game/match/PauseDialog.h"
#include "game/match/StartDialog.h"
#include "game/match/TimeControl.h"
#include "game/match/TipTextController.h"
#include "game/match/UIManager.h"
#include "game/scenes/TutorialPictures.h"
#include "game/tutorial/TutorialPhases.h"
#include "game/ui/VideoScreen.h"
#include "game/uikit/TextWrap.h"
#include "game/uikit/UiAnimations.h"
#include "game/uikit/UiCountingNumber.h"
#include "game/uikit/UiDialog.h"
#include "game/uikit/UiKit.h"
#include "game/uikit/UiPictures.h"
#include "game/uikit/UiTextFit.h"

namespace velmora {

namespace {

using namespace UiKit;
namespace P = UiPictures;
namespace S = UiStyle;

// A canvas whose root node fills the screen and carries the group EnableInput switches.
GameObject& Root(Scene& scene, const char* name, int order, UIManager& ui) {
    Canvas* canvas = MakeCanvas(scene, name, order);
    auto* group = canvas->gameObject().AddComponent<CanvasGroup>();
    // The HUD, text and dialog canvases land in this list in build order. The overlay canvas is
    // made without this helper, so it has no entry here.
    ui.rootCanvas.emplace_back(group);
    return canvas->gameObject();
}

// The coach's portrait beside a dialog's tip: he comes in and talks as the dialog writes it.
void TalkingCoach(GameObject& dialog, const Box& box, Text& tip) {
    // The portrait is built first because the Coach component goes on the controller's own object.
    // The tip is held by address, so the Text must exist before this call; both callers create it
    // beforehand.
    CoachController* controller = TutorialPictures::BuildCoach(dialog, box, "CoachFace");
    auto* coach = controller->gameObject().AddComponent<Coach>();
    coach->coachController = controller;
    coach->textField = &tip;
}

// Makes one of the big messages over the pitch and returns it empty and inactive; the caller only
// stores it, so whoever shows it must set the text and activate the object. The box height follows
// the font at 1.4 times its size, so a size of 50 gives a box 70 high, while the width stays 520
// for every message.
Text* MatchText(GameObject& parent, const char* name, Vec2 at, int size) {
    Text* t = Label(parent, name, Center(at, {520.0f, static_cast<float>(size) * 1.4f}), "", size);
    t->outlineWidth = 3.0f;
    t->shadowOffset = Vec2(0.0f, -5.0f);
    Animate(t->gameObject(), UiAnimations::TEXT);
    // The requested size is the upper limit for the fit, so a long translation can shrink within
    // the 520 wide box but a short one does not grow past the design size.
    t->gameObject().AddComponent<UiTextFit>()->maxSize = size;
    t->gameObject().SetActive(false);
    return t;
}

// ---- HUD ----

void BuildHud(Scene& scene, UIManager& ui) {
    // Single-player and multiplayer HUDs are two full-size siblings on this one canvas. HudSingle
    // is left active and HudMulti is switched off at the end, so a multiplayer match has to swap
    // them.
    GameObject& canvas = Root(scene, "HudCanvas", S::ORDER_HUD, ui);
    GameObject* root = Stretch(canvas, "HudSingle");
    auto* hud = root->AddComponent<Hud>();
    ui.hudSingle = hud;

    // Score: the number in a pill at the top left, the bar with its star marks under it.
    Image* scorePanel = Panel(*root, "ScoreNumber", TopLeft({S::GAP, -S::GAP}, {172.0f, 64.0f}), S::PANEL, P::PILL);
    Icon(scorePanel->gameObject(), "Icon", Left({12.0f, 0.0f}, {40.0f, 40.0f}), P::ICON_STAR, S::GOLD);
    Text* points = Label(scorePanel->gameObject(), "PointsText", Left({60.0f, 2.0f}, {100.0f, 56.0f}), "0", S::FONT_LARGE,
                         S::WHITE, TextAnchor::MiddleLeft);
    auto* counter = points->gameObject().AddComponent<UiCountingNumber>();
    counter->seconds = 0.5f;
    hud->pointsText = counter;
    // Besides the counter itself the Hud keeps the whole pill, so the number, icon and background
    // can be addressed as one object. The meter, combo and balls below are handed over in the same
    // double form.
    hud->scoreNumberObject = &scorePanel->gameObject();

    // A slim gauge in the HUD's panel colour: the star marks sit on it at their thresholds, pale until
    // the fill passes them, so even an empty meter reads as three stars to earn.
    Image* meter = Panel(*root, "ScoreMeter", TopLeft({36.0f, -100.0f}, {28.0f, 280.0f}), S::PANEL, P::PILL);
    Image* fill = Fill(meter->gameObject(), "FillArea", 5.0f, S::GOLD, true);
    // The star and friend marks are parented to the fill's node, not to the panel around it, so
    // their anchors are measured along the bar itself and leave out the 5 unit inset.
    GameObject* fillArea = &fill->gameObject();
    hud->imagePointsProgress = fill;
    hud->scoreMeterObject = &meter->gameObject();
    // Pointers to the three Hud fields let the loop assign star1 to star3 by index. They point
    // into the component just added, so they are good only while it lives, which covers this
    // function.
    Handle<HudStarController>* stars[3] = {&hud->star1, &hud->star2, &hud->star3};
    for (int i = 0; i < 3; ++i) {
        std::string name = "Star" + std::to_string(i + 1);
        // All three marks start at the same spot, the bottom centre of the fill area, with a
        // centred pivot. The loop gives them no threshold height, so they lie on top of each other
        // until they are positioned from the level's star scores.
        GameObject* mark = Node(*fillArea, name, {{0.5f, 0.0f}, {0.0f, 0.0f}, {38.0f, 38.0f}, {0.5f, 0.5f}});
        Icon(*mark, "Dim", Center({0, 0}, {38.0f, 38.0f}), P::ICON_STAR, S::WHITE.WithAlpha(0.55f));
        Image* lit = Icon(*mark, "Lit", Center({0, 0}, {38.0f, 38.0f}), P::ICON_STAR, S::GOLD);
        auto* star = mark->AddComponent<HudStarController>();
        star->starImage = lit;
        // The animator sits on the lit star alone, so its badge animation leaves the dim star
        // beneath it at rest.
        star->animator = Animate(lit->gameObject(), UiAnimations::BADGE);
        *stars[i] = star;
    }
    // Two markers for friends' scores, centred 30 units left of the fill so they stand beside the
    // bar and not on it. They start inactive and without a name or number, so a level with no
    // friend scores shows none.
    for (int i = 0; i < 2; ++i) {
        GameObject* f = Node(*fillArea, i == 0 ? "Friend1" : "Friend2", {{0.0f, 0.0f}, {-30.0f, 0.0f}, {40.0f, 40.0f}, {0.5f, 0.5f}});
        auto* fc = f->AddComponent<HudFriendController>();
        // The RectTransform is kept so that the controller can move the marker along the bar
        // without looking it up again.
        fc->rect = f->GetComponent<RectTransform>();
        fc->avatar = Icon(*f, "Avatar", Center({0, 0}, {36.0f, 36.0f}), P::CIRCLE, S::TEXT_SOFT);
        fc->label = Label(*f, "Score", Center({0, -26.0f}, {60.0f, 20.0f}), "", S::FONT_TINY);
        f->SetActive(false);
        (i == 0 ? hud->friend1 : hud->friend2) = fc;
    }

    // The combo badge beside the score.
    GameObject* combo = Node(*root, "Combo", TopLeft({196.0f, -18.0f}, {60.0f, 60.0f}));
    auto* comboFace = combo->AddComponent<Image>();
    comboFace->sprite = P::Picture(P::CIRCLE);
    comboFace->color = S::ORANGE;
    // The badge is for display only; with this off it does not take presses meant for what lies
    // under it.
    comboFace->raycastTarget = false;
    Text* comboText = Label(*combo, "Factor", Center({0, 1.0f}, {60.0f, 50.0f}), "x2", S::FONT_BODY);
    auto* hudCombo = combo->AddComponent<HudCombo>();
    hudCombo->imageCombo = comboFace;
    hudCombo->label = comboText;
    // Both entries are the same circle, so swapping between them does not change the badge's look;
    // its colour comes from the Image set above.
    hudCombo->comboSprites = {P::Picture(P::CIRCLE), P::Picture(P::CIRCLE)};
    hudCombo->animator = Animate(*combo, UiAnimations::BADGE);
    hud->comboImage = hudCombo;
    hud->comboObject = combo;
    Text* comboUp = Label(*root, "ComboIncrease", TopLeft({196.0f, -84.0f}, {120.0f, 30.0f}), "", S::FONT_SMALL, S::GOLD);
    hud->textComboIncrease = comboUp;

    // Balls left at the top right, beside the pause button.
    Image* balls = Panel(*root, "Balls", TopRight({-88.0f, -S::GAP}, {150.0f, 60.0f}), S::PANEL, P::PILL);
    Icon(balls->gameObject(), "Icon", Left({10.0f, 0.0f}, {42.0f, 42.0f}), P::ICON_BALL);
    // "10/10" and more: the count shrinks rather than run past the pill.
    Text* ballsText = FitLabel(balls->gameObject(), "BallsText", Left({58.0f, 2.0f}, {86.0f, 52.0f}), "", S::FONT_LARGE,
                               S::WHITE, TextAnchor::MiddleLeft);
    hud->ballsText = ballsText;
    hud->ballsObject = &balls->gameObject();
    // Despite the field's name, the animator is on the whole pill, so the icon and background move
    // together with the number.
    hud->animatorBallsText = Animate(balls->gameObject(), UiAnimations::ATTENTION);
    ui.pauseButton = IconButton(*root, "ButtonPause", TopRight({-S::GAP, -S::GAP}, {60.0f, 60.0f}), P::ICON_PAUSE);

    // The hat-trick meter under the balls: three scoring kicks in a row fill it.
    Image* hatBack = Panel(*root, "HatTrick", TopRight({-70.0f, -92.0f}, {168.0f, 30.0f}), S::PANEL, P::PILL);
    Image* hatBar = Fill(hatBack->gameObject(), "Progress", 6.0f, S::GREEN);
    // The positive offset pushes the hat out past the bar's right end: its right edge lies 54
    // beyond the pill and it is 52 wide, which leaves 2 units between them. The pill itself ends
    // 70 from the screen edge, so the hat ends at 16.
    Image* hat = Icon(hatBack->gameObject(), "Hat", Right({54.0f, 6.0f}, {52.0f, 52.0f}), P::ICON_HAT, S::GOLD);
    auto* hattrick = hatBack->gameObject().AddComponent<HudHattrickControl>();
    hattrick->progressBar = hatBar;
    hattrick->hat = hat;
    hattrick->animatorHat = Animate(hat->gameObject(), UiAnimations::HAT);
    hud->hattrick = hattrick;

    // The turn timer's ring, for levels that time the kick.
    Image* ring = Icon(*root, "TurnTimer", Top({0.0f, -S::GAP}, {58.0f, 58.0f}), P::CIRCLE, S::GOLD);
    // A radial fill that starts at the top turns the plain circle into a clock face: changing the
    // fill amount sweeps it round from twelve o'clock.
    ring->type = Image::Type::Filled;
    ring->fillMethod = Image::FillMethod::Radial360;
    ring->fillOrigin = Image::ORIGIN_TOP;
    // TimeControl is looked up on the UIManager's own object and must have been added before the
    // HUD is built. Without it the timer image is still created but no one is given it, and it
    // stays hidden.
    if (auto* tc = ui.GetComponent<TimeControl>()) tc->imageTimer = ring;
    ring->gameObject().SetActive(false);

    // The multiplayer HUD's kick lights, a row per player under the top corners; the rest of
    // that HUD comes with the multiplayer match.
    GameObject* multi = Stretch(canvas, "HudMulti");
    auto* lights = multi->AddComponent<LightResources>();
    // The sprites are stored in the order unset, success, failed. The lights below start with the
    // unset picture, the first of the three.
    lights->spritesHudLight = {P::Picture(P::LIGHT_UNSET), P::Picture(P::LIGHT_SUCCESS), P::Picture(P::LIGHT_FAILED)};
    // A single flash image serves all ten lights, so it is kept beside the shared sprites and not
    // on a light of its own.
    Image* flash = Icon(*multi, "Flash", Center({0, 0}, {56.0f, 56.0f}), P::GLOW, S::WHITE);
    flash->gameObject().SetActive(false);
    lights->flashImage = flash;
    for (int player = 0; player < 2; ++player) {
        // The row is 5 times 40, or 200 wide. Light k starts at 40k + 2 and is 34 wide, so the
        // first covers 2 to 36 and the last 162 to 196, with 6 units between neighbours. A
        // different number of kicks needs both this width and the loop limit changed.
        GameObject* row = Node(*multi, player == 0 ? "LightsPlayer" : "LightsOpponent",
                               player == 0 ? TopLeft({S::GAP, -96.0f}, {5 * 40.0f, 36.0f})
                                           : TopRight({-S::GAP, -96.0f}, {5 * 40.0f, 36.0f}));
        for (int kick = 0; kick < 5; ++kick) {
            Image* img = Icon(*row, "Light" + std::to_string(kick + 1), Left({kick * 40.0f + 2.0f, 0.0f}, {34.0f, 34.0f}),
                              P::LIGHT_UNSET);
            img->gameObject().AddComponent<KickLightControl>()->image = img;
        }
    }
    // Switched off only after the rows are complete; the object is still stored on the UIManager
    // so that it can be activated later.
    multi->SetActive(false);
    ui.hudMulti = multi;
}

// ---- Texts over the pitch ----

void BuildTexts(Scene& scene, UIManager& ui) {
    GameObject& canvas = Root(scene, "TextCanvas", S::ORDER_TEXTS, ui);
    // The five messages are separate objects at different heights, so two can be up at once.
    // Offsets are from the screen centre and larger values are higher; the aftershot and hat-trick
    // lines are only 40 apart, so those two would overlap if shown together.
    ui.textStart = MatchText(canvas, "TextStart", {0.0f, 170.0f}, S::FONT_HUGE);
    ui.textAftershot = MatchText(canvas, "TextAftershot", {0.0f, 250.0f}, S::FONT_HUGE);
    // Low enough that a boost's name floats up clear of the HUD and the wind meter under the score.
    ui.textHatTrick = MatchText(canvas, "TextHatTrick", {0.0f, 290.0f}, S::FONT_TITLE + 8);
    ui.textComplete = MatchText(canvas, "TextComplete", {0.0f, 130.0f}, S::FONT_HUGE);
    ui.textBonus = MatchText(canvas, "TextBonus", {0.0f, 50.0f}, S::FONT_TITLE);

    // The tip is built in two levels on purpose. The controller sits on the outer node, which
    // stays active, and it shows or hides the inner pill; placed on the pill it would be switched
    // off together with it.
    GameObject* tipRoot = Node(canvas, "SkipTip", Bottom({0.0f, 200.0f}, {300.0f, 48.0f}));
    Image* tipPill = Panel(*tipRoot, "Tip", Center({0, 0}, {300.0f, 48.0f}), S::NAVY_DARK.WithAlpha(0.7f), P::PILL);
    KeyLabel(tipPill->gameObject(), "Text", Center({0, 1.0f}, {280.0f, 44.0f}), "Game.Pose.SkipTip", S::FONT_SMALL, S::TEXT_SOFT);
    // The attention flag is set once here, so whoever shows the pill only has to activate it and
    // need not start the pulse.
    Animate(tipPill->gameObject(), UiAnimations::ATTENTION)->SetBool(UiAnimations::ATTENTION_ON, true);
    auto* tip = tipRoot->AddComponent<TipTextController>();
    tip->key = UIManager::KEY_TIP_SKIP;
    tip->tip = &tipPill->gameObject();
    tipPill->gameObject().SetActive(false);
    ui.tipSkipText = tip;
}

// ---- Dialogs ----

StartDialog* BuildStartDialog(GameObject& canvas) {
    // Level name, type badge and goal go into SinglePanel, while the Play button hangs on the
    // dialog itself, so it stays visible whichever of the two panels is active.
    UiDialog* frame = MakeDialog(canvas, "StartDialog", {440.0f, 500.0f}, true);
    GameObject& d = frame->gameObject();
    auto* start = d.AddComponent<StartDialog>();
    start->dialog = frame;
    GameObject* single = Stretch(d, "SinglePanel");
    start->singlepPanel.root = single;
    start->singlepPanel.levelText = FitLabel(*single, "LevelText", Top({0.0f, -30.0f}, {400.0f, 56.0f}), "", S::FONT_TITLE);
    Image* badge = Icon(*single, "TypeBadge", Center({0.0f, 70.0f}, {170.0f, 170.0f}), P::CIRCLE, S::PANEL_INNER);
    start->typeIcon = Icon(badge->gameObject(), "TypeIcon", Center({0, 0}, {110.0f, 110.0f}), P::ICON_BALL);
    // The position in this list is what counts, so entries must not be reordered or merged. The
    // goal picture stands at both index 0 and index 4, which is why eight entries hold seven
    // different pictures. The ball set on the icon above is just a start value and is not in the
    // list.
    start->iconSprites = {P::Picture(P::ICON_GOAL),   P::Picture(P::ICON_KEEPER), P::Picture(P::ICON_WALL),
                          P::Picture(P::ICON_TARGET), P::Picture(P::ICON_GOAL),   P::Picture(P::ICON_PIN),
                          P::Picture(P::ICON_DUCK),   P::Picture(P::ICON_COIN)};
    start->singlepPanel.typeText = Label(*single, "TypeText", Center({0.0f, -60.0f}, {400.0f, 50.0f}), "", S::FONT_LARGE, S::GOLD);
    // The level's goal reads much longer in some languages: it shrinks to the panel, never past it.
    start->singlepPanel.typeText->gameObject().AddComponent<UiTextFit>()->maxSize = S::FONT_LARGE;
    // The multiplayer panel is an empty, inactive node. It gives the dialog something to hold and
    // switch, with no content of its own.
    GameObject* multi = Stretch(d, "MultiPanel");
    multi->SetActive(false);
    start->multipPanel = multi;
    start->buttonPlay = MakeButton(d, "ButtonPlay", Bottom({0.0f, 36.0f}, {300.0f, 84.0f}), ButtonKind::Primary,
                                   "Button.Play", P::ICON_PLAY);
    return start;
}

// The new boost on its unlock level: a glowing badge with its picture, its name and what
// it does, and the Claim button.
BoostIntroDialog* BuildBoostIntroDialog(GameObject& canvas) {
    UiDialog* frame = MakeDialog(canvas, "BoostIntroDialog", {440.0f, 560.0f}, true);
    GameObject& d = frame->gameObject();
    auto* intro = d.AddComponent<BoostIntroDialog>();
    intro->dialog = frame;
    // These are resource paths, not loaded pictures, and they are told apart by position: the
    // first is stop wind, the last giant ball. A new boost needs its icon at the matching index.
    intro->icons = {"boosts/icon_stop_wind", "boosts/icon_power_shot", "boosts/icon_freeze", "boosts/icon_multiball",
                    "boosts/icon_giant_ball"};
    FitLabel(d, "Title", Top({0.0f, -26.0f}, {400.0f, 56.0f}), "BoostIntro.Title", S::FONT_TITLE);
    // The rays share their centre with the illustration and are created before it, so the picture
    // is drawn over them. Swapping the two lines would lay the glow across the boost's icon.
    Icon(d, "Glow", Center({0.0f, 90.0f}, {260.0f, 260.0f}), P::RAYS, S::GOLD.WithAlpha(0.45f));
    intro->imageIllustration = Icon(d, "Illustration", Center({0.0f, 90.0f}, {160.0f, 160.0f}), P::ICON_BALL);
    intro->textName = Label(d, "Name", Center({0.0f, -30.0f}, {400.0f, 50.0f}), "", S::FONT_LARGE, S::GOLD);
    intro->textName->gameObject().AddComponent<UiTextFit>()->maxSize = S::FONT_LARGE;
    Text* desc = Label(d, "Description", Center({0.0f, -100.0f}, {390.0f, 90.0f}), "", S::FONT_BODY, S::TEXT_SOFT);
    // Name and description deal with long translations differently: the name shrinks to stay on
    // one line, while this text wraps within its 390 by 90 box.
    desc->gameObject().AddComponent<TextWrap>();
    intro->textDescription = desc;
    intro->buttonClaim = MakeButton(d, "ButtonClaim", Bottom({0.0f, 36.0f}, {300.0f, 84.0f}), ButtonKind::Gold,
                                    "Button.Claim", P::ICON_CHECK);
    return intro;
}

// Builds the pause panel from top to bottom: title, level line, a row with the sound toggle and
// the energy gauge, then the three choices. Level line and energy value start empty and are filled
// by PauseDialog.
PauseDialog* BuildPauseDialog(GameObject& canvas) {
    UiDialog* frame = MakeDialog(canvas, "PauseDialog", {440.0f, 540.0f});
    GameObject& d = frame->gameObject();
    auto* pause = d.AddComponent<PauseDialog>();
    pause->dialog = frame;
    FitLabel(d, "Title", Top({0.0f, -24.0f}, {400.0f, 50.0f}), "Pause.Title", S::FONT_TITLE);
    pause->levelInfo = Label(d, "LevelInfo", Top({0.0f, -76.0f}, {400.0f, 36.0f}), "", S::FONT_BODY, S::TEXT_SOFT);
    Button* sound = IconButton(d, "ToggleSound", Center({-120.0f, 120.0f}, {84.0f, 84.0f}), P::ICON_SOUND_ON,
                               ButtonKind::Secondary);
    pause->toggleSound = sound;
    // IconButton returns only the Button, so its picture is found by walking the children for the
    // one named "Icon". PauseDialog needs that Image to change the sound symbol. If the child's
    // name changes in the kit, nothing matches and the handle silently stays unset.
    for (Transform* c : sound->transform().children())
        if (c->gameObject().name == "Icon") pause->toggleSoundIcon = c->gameObject().GetComponent<Image>();
    Image* energy = Panel(d, "EnergyMeter", Center({50.0f, 120.0f}, {220.0f, 64.0f}), S::PANEL_INNER, P::PILL);
    Icon(energy->gameObject(), "Icon", Left({8.0f, 0.0f}, {44.0f, 44.0f}), P::ICON_ENERGY, S::GOLD);
    Image* barBack = Panel(energy->gameObject(), "Bar", Left({56.0f, 0.0f}, {100.0f, 22.0f}), S::NAVY_DARK, P::PILL);
    pause->energyFill = Fill(barBack->gameObject(), "Fill", 4.0f, S::GOLD);
    pause->energyText = Label(energy->gameObject(), "Value", Right({-8.0f, 1.0f}, {56.0f, 40.0f}), "", S::FONT_BODY);
    // The whole pill is stored next to its fill and text so that icon, bar and number can be shown
    // or hidden in one step.
    pause->energyMeter = &energy->gameObject();
    // The three buttons are 78 high and their centres lie 94 apart, at 6, -88 and -182, which
    // leaves 16 units between them.
    pause->buttonBack = MakeButton(d, "ButtonBack", Center({0.0f, 6.0f}, {320.0f, 78.0f}), ButtonKind::Primary,
                                   "Pause.Back", P::ICON_PLAY);
    pause->buttonRestart = MakeButton(d, "ButtonRestart", Center({0.0f, -88.0f}, {320.0f, 78.0f}), ButtonKind::Secondary,
                                      "Pause.Restart", P::ICON_RESTART);
    pause->buttonQuit = MakeButton(d, "ButtonQuit", Center({0.0f, -182.0f}, {320.0f, 78.0f}), ButtonKind::Danger,
                                   "Pause.Quit", P::ICON_HOME);
    // The captions are passed as one group so that they are fitted to each other and not one by
    // one. That is why the call comes after all three buttons exist.
    FitTogether({ButtonLabel(*pause->buttonBack.Get()), ButtonLabel(*pause->buttonRestart.Get()),
                 ButtonLabel(*pause->buttonQuit.Get())});
    return pause;
}

// An offer card of the extra-balls dialog: a big ball, "+N", and what it costs.
Button* OfferCard(GameObject& d, const char* name, float x, ButtonKind kind, Handle<Text>& plus, Handle<Animator>& ball,
                  const char* costIcon, const char* costKey, Handle<Text>* price) {
    // The button gets no caption of its own, because the card's content is laid out by hand on top
    // of it. The plus and ball parameters are references to the dialog's own handles and are
    // filled here.
    Button* card = MakeButton(d, name, Center({x, -40.0f}, {190.0f, 250.0f}), kind, "");
    GameObject& c = card->gameObject();
    Image* ballIcon = Icon(c, "Ball", Top({0.0f, -16.0f}, {92.0f, 92.0f}), P::ICON_BALL);
    ball = Animate(ballIcon->gameObject(), UiAnimations::ATTENTION);
    plus = Label(c, "Plus", Center({0.0f, -14.0f}, {170.0f, 50.0f}), "+3", S::FONT_TITLE);
    Image* costBack = Panel(c, "Cost", Bottom({0.0f, 26.0f}, {160.0f, 52.0f}), S::NAVY_DARK.WithAlpha(0.45f), P::PILL);
    Icon(costBack->gameObject(), "Icon", Left({10.0f, 0.0f}, {38.0f, 38.0f}), costIcon);
    // The price pointer chooses the kind of card. With a pointer, an empty label is made for the
    // amount and handed back, and costKey is not read, so the buy card may pass null for it.
    // Without one, the card shows the fixed text behind costKey, which must then be a real key.
    if (price) {
        *price = Label(costBack->gameObject(), "Price", Center({18.0f, 1.0f}, {100.0f, 46.0f}), "", S::FONT_LARGE);
    } else {
        FitLabel(costBack->gameObject(), "Watch", Center({24.0f, 1.0f}, {100.0f, 46.0f}), costKey, S::FONT_BODY);
    }
    return card;
}

// Offers more balls in two ways, side by side: watch a video or pay with gold balls. The amounts
// on the cards and the price are start values until DialogBalls sets them through the handles
// filled here.
DialogBalls* BuildBallsDialog(GameObject& canvas) {
    UiDialog* frame = MakeDialog(canvas, "BallsDialog", {460.0f, 620.0f});
    GameObject& d = frame->gameObject();
    auto* balls = d.AddComponent<DialogBalls>();
    balls->dialogHandler = frame;
    FitLabel(d, "Title", Top({0.0f, -24.0f}, {420.0f, 50.0f}), "BuyBalls.Title", S::FONT_TITLE);
    Text* coach = Label(d, "CoachTip", Top({38.0f, -80.0f}, {352.0f, 60.0f}), "", S::FONT_SMALL, S::TEXT_SOFT);
    coach->gameObject().AddComponent<TextWrap>();
    balls->coachText = coach;
    // Comes after the tip label because the coach is bound to that very Text. The label is shifted
    // 38 to the right to leave room for the portrait on its left.
    TalkingCoach(d, TopLeft({16.0f, -74.0f}, {64.0f, 64.0f}), *coach);
    Image* wallet = Panel(d, "GoldBalls", Top({0.0f, -150.0f}, {150.0f, 50.0f}), S::PANEL_INNER, P::PILL);
    Icon(wallet->gameObject(), "Icon", Left({8.0f, 0.0f}, {38.0f, 38.0f}), P::ICON_GOLDBALL);
    Text* count = Label(wallet->gameObject(), "Count", Center({16.0f, 1.0f}, {90.0f, 44.0f}), "0", S::FONT_BODY);
    balls->goldBalls = count->gameObject().AddComponent<UiCountingNumber>();
    // This counter runs on real time, so it still counts when game time is stopped behind the
    // dialog. The HUD and result counters leave the setting at its default.
    balls->goldBalls->realTime = true;
    balls->buttonVideo = OfferCard(d, "ButtonVideo", -108.0f, ButtonKind::Gold, balls->textPlusBallsVideo,
                                   balls->ballAnimatorVideo, P::ICON_VIDEO, "BuyBalls.Watch", nullptr);
    balls->buttonBuy = OfferCard(d, "ButtonBuy", 108.0f, ButtonKind::Primary, balls->textPlusBallsBuy,
                                 balls->ballAnimatorBuy, P::ICON_GOLDBALL, nullptr, &balls->textPriceBuy);
    // Must equal the x passed to the buy card above, since the dialog remembers it as the card's
    // normal place. At 108 either side of the centre and 190 wide, the two cards leave a gap of
    // 26.
    balls->buyPositionX = 108.0f;
    balls->buttonClose = MakeButton(d, "ButtonClose", Bottom({0.0f, 28.0f}, {260.0f, 64.0f}), ButtonKind::Dark,
                                    "BuyBalls.NoThanks");
    return balls;
}

// Offers a video in return for multiplied coins. The factor shown and the two texts are stored on
// DialogDoubleCoins, which replaces the "3x" and fills the empty lines before they are read by the
// player.
DialogDoubleCoins* BuildDoubleCoinsDialog(GameObject& canvas) {
    UiDialog* frame = MakeDialog(canvas, "DoubleCoinsDialog", {420.0f, 500.0f});
    GameObject& d = frame->gameObject();
    auto* dbl = d.AddComponent<DialogDoubleCoins>();
    dbl->dialogHandler = frame;
    FitLabel(d, "Title", Top({0.0f, -24.0f}, {380.0f, 50.0f}), "DoubleCoinsDialog.Title", S::FONT_TITLE);
    Icon(d, "Coin", Center({-70.0f, 90.0f}, {110.0f, 110.0f}), P::ICON_COIN);
    Text* factor = Label(d, "Factor", Center({70.0f, 90.0f}, {140.0f, 100.0f}), "3x", S::FONT_HUGE);
    SetGradient(*factor, S::GOLDEN);
    dbl->textFactor = factor;
    dbl->textDescription = Label(d, "Description", Center({0.0f, -10.0f}, {380.0f, 60.0f}), "", S::FONT_BODY);
    dbl->coachText = Label(d, "Coach", Center({34.0f, -64.0f}, {310.0f, 48.0f}), "", S::FONT_SMALL, S::TEXT_SOFT);
    // Both texts can run to more than one line, so both get wrapping. The loop reads them back
    // through the handles, so it has to follow the two assignments above.
    for (Text* t : {dbl->textDescription.Get(), dbl->coachText.Get()}) t->gameObject().AddComponent<TextWrap>();
    TalkingCoach(d, Center({-160.0f, -64.0f}, {60.0f, 60.0f}), *dbl->coachText.Get());
    dbl->buttonWatch = MakeButton(d, "ButtonWatch", Bottom({0.0f, 110.0f}, {300.0f, 78.0f}), ButtonKind::Gold,
                                  "DoubleCoinsDialog.Watch", P::ICON_VIDEO);
    dbl->buttonClose = MakeButton(d, "ButtonClose", Bottom({0.0f, 28.0f}, {240.0f, 64.0f}), ButtonKind::Dark,
                                  "DoubleCoinsDialog.NoThanks");
    return dbl;
}

// Builds the result screen for normal and endless levels in one dialog. Parts that depend on the
// outcome, such as the endless row, coin doubler, personal best, gift button and toast, are
// created inactive, and AfterMatchDialog turns on what applies.
AfterMatchDialog* BuildResultDialog(GameObject& canvas) {
    UiDialog* frame = MakeDialog(canvas, "AfterMatchDialog", {470.0f, 720.0f});
    GameObject& d = frame->gameObject();
    auto* result = d.AddComponent<AfterMatchDialog>();
    result->dialog = frame;
    result->textLevel = FitLabel(d, "TextLevel", Top({0.0f, -24.0f}, {420.0f, 50.0f}), "", S::FONT_TITLE);

    // Three stars, the middle one bigger and higher.
    GameObject* normal = Node(d, "NormalStars", Top({0.0f, -84.0f}, {400.0f, 130.0f}));
    const Vec2 places[3] = {{-120.0f, -20.0f}, {0.0f, 0.0f}, {120.0f, -20.0f}};
    const float sizes[3] = {96.0f, 120.0f, 96.0f};
    // The handles receive the lit star, not its slot. Hiding a star that was not earned therefore
    // leaves the dim one in view, so the row still reads as three places.
    Handle<GameObject>* slots[3] = {&result->star1, &result->star2, &result->star3};
    for (int i = 0; i < 3; ++i) {
        Vec2 size(sizes[i]);
        GameObject* slot = Node(*normal, "Slot" + std::to_string(i + 1), Center(places[i], size));
        Icon(*slot, "Dim", Center({0, 0}, size), P::ICON_STAR, S::NAVY_DARK.WithAlpha(0.9f));
        Image* lit = Icon(*slot, "Star", Center({0, 0}, size), P::ICON_STAR, S::GOLD);
        Animate(lit->gameObject(), UiAnimations::BADGE);
        *slots[i] = &lit->gameObject();
    }
    // Takes exactly the same place and size as the normal stars, so just one of the two should be
    // active. The normal row is the default and this one starts hidden.
    GameObject* endless = Node(d, "EndlessStars", Top({0.0f, -84.0f}, {400.0f, 130.0f}));
    auto* endlessAnim = endless->AddComponent<AfterMatchEndlessAnimation>();
    endlessAnim->targetImage = &Icon(*endless, "Target", Center({-80.0f, 0.0f}, {100.0f, 100.0f}), P::ICON_TARGET, S::GOLD)->gameObject();
    Text* count = KeyLabel(*endless, "Count", Center({60.0f, 0.0f}, {220.0f, 60.0f}), "Game.Aftermatch.EndlessHits", S::FONT_LARGE);
    endlessAnim->targetText = &count->gameObject();
    endlessAnim->textCount = count;
    endless->SetActive(false);
    result->endlessStars = endless;
    result->normalStars = normal;

    Text* win = FitLabel(d, "TextWin", Center({0.0f, 110.0f}, {430.0f, 60.0f}), "", S::FONT_TITLE);
    Animate(win->gameObject(), UiAnimations::TEXT);
    result->textWin = win;

    Image* scoreRow = Panel(d, "ScoreRow", Center({0.0f, 30.0f}, {380.0f, 70.0f}), S::PANEL_INNER, P::PILL);
    KeyLabel(scoreRow->gameObject(), "Caption", Left({24.0f, 0.0f}, {180.0f, 60.0f}), "Game.Aftermatch.Score", S::FONT_BODY,
             S::TEXT_SOFT, TextAnchor::MiddleLeft);
    result->textScore = Label(scoreRow->gameObject(), "TextScore", Right({-24.0f, 2.0f}, {160.0f, 60.0f}), "0", S::FONT_LARGE,
                              S::WHITE, TextAnchor::MiddleRight)->gameObject().AddComponent<UiCountingNumber>();
    Image* coinRow = Panel(d, "CoinsRow", Center({0.0f, -52.0f}, {380.0f, 70.0f}), S::PANEL_INNER, P::PILL);
    Icon(coinRow->gameObject(), "Coin", Left({18.0f, 0.0f}, {48.0f, 48.0f}), P::ICON_COIN);
    KeyLabel(coinRow->gameObject(), "Caption", Left({76.0f, 0.0f}, {140.0f, 60.0f}), "Game.Aftermatch.Coins", S::FONT_BODY,
             S::TEXT_SOFT, TextAnchor::MiddleLeft);
    Text* coins = Label(coinRow->gameObject(), "TextCoins", Right({-24.0f, 2.0f}, {160.0f, 60.0f}), "0", S::FONT_LARGE,
                        S::GOLD, TextAnchor::MiddleRight);
    result->textCoins = coins->gameObject().AddComponent<UiCountingNumber>();
    // Anchored to the coin row's top right corner and pushed 10 out and 16 up, so the tag overlaps
    // the corner and does not cover the amount. As a child of the row it moves with it.
    Image* doubler = Panel(coinRow->gameObject(), "CoinDoubler", TopRight({10.0f, 16.0f}, {60.0f, 32.0f}), S::RED, P::PILL);
    Label(doubler->gameObject(), "Text", Center({0, 1.0f}, {56.0f, 30.0f}), "x2", S::FONT_SMALL);
    doubler->gameObject().SetActive(false);
    result->coinDoubler = &doubler->gameObject();

    result->textBest = Label(d, "TextBest", Center({0.0f, -118.0f}, {400.0f, 36.0f}), "", S::FONT_SMALL, S::TEXT_SOFT);
    Text* best = KeyLabel(d, "TextPersonalBest", Center({0.0f, -160.0f}, {420.0f, 44.0f}), "Game.Aftermatch.PersonalBest",
                          S::FONT_LARGE);
    SetGradient(*best, S::GOLDEN);
    Animate(best->gameObject(), UiAnimations::TEXT);
    best->gameObject().SetActive(false);
    result->textPersonalBest = best;

    // An empty node that only marks where the leaderboard goes; it is active but draws nothing.
    GameObject* board = Node(d, "LeaderboardPanel", Center({0.0f, -200.0f}, {400.0f, 10.0f}));
    result->leaderboardPanel = board;
    // The two buttons are 200 wide and centred 108 either side of the middle, which leaves 16
    // between them. Their captions are then fitted as a pair, so the fit has to follow both.
    result->buttonRestart = MakeButton(d, "ButtonRestart", Bottom({-108.0f, 30.0f}, {200.0f, 80.0f}),
                                       ButtonKind::Secondary, "Game.Aftermatch.Restart", P::ICON_RESTART);
    result->buttonContinue = MakeButton(d, "ButtonContinue", Bottom({108.0f, 30.0f}, {200.0f, 80.0f}),
                                        ButtonKind::Primary, "Game.Aftermatch.Continue", P::ICON_PLAY);
    FitTogether({ButtonLabel(*result->buttonRestart.Get()), ButtonLabel(*result->buttonContinue.Get())});
    Button* share = IconButton(d, "ButtonShare", TopRight({-14.0f, -14.0f}, {56.0f, 56.0f}), P::ICON_CHECK);
    result->buttonShare = share;
    Button* gift = MakeButton(d, "ButtonSendGift", Bottom({0.0f, 124.0f}, {240.0f, 60.0f}), ButtonKind::Gold,
                              "Game.Aftermatch.SendGift");
    gift->gameObject().SetActive(false);
    result->buttonSendGift = gift;
    // The toast occupies the same spot as the gift button, 124 above the bottom edge. Both start
    // hidden, and showing the confirmation is meant to go with hiding the button, otherwise the
    // two overlap.
    Image* toast = Panel(d, "Toast", Bottom({0.0f, 124.0f}, {300.0f, 50.0f}), S::NAVY_DARK, P::PILL);
    KeyLabel(toast->gameObject(), "Text", Center({0, 1.0f}, {280.0f, 44.0f}), "Game.Aftermatch.GiftSent", S::FONT_SMALL);
    toast->gameObject().SetActive(false);
    result->toast = &toast->gameObject();
    return result;
}

void BuildDialogs(Scene& scene, UIManager& ui) {
    GameObject& canvas = Root(scene, "DialogCanvas", S::ORDER_DIALOGS, ui);
    // The dim layer is made first so that it lies behind every dialog on this canvas. A dialog
    // created before it would be covered by it.
    ui.dim = MakeDim(canvas);
    ui.startDialog = BuildStartDialog(canvas);
    ui.boostIntroDialog = BuildBoostIntroDialog(canvas);
    ui.pauseDialog = BuildPauseDialog(canvas);
    ui.ballsDialog = BuildBallsDialog(canvas);
    AfterMatchDialog* result = BuildResultDialog(canvas);
    // The double-coins dialog belongs to the result screen and is reached through it, not through
    // the UIManager. It is created after the result dialog, so it is drawn on top when both are
    // open.
    result->dialogDoubleRewards = BuildDoubleCoinsDialog(canvas);
    ui.dialogAftermatchSinglepl = result;
    // A restart with too little energy opens the same energy shop as the menu's.
    ui.energyShopDialog = BuildEnergyShopDialog(canvas);
    // An empty, inactive node that fills the UIManager's slot for the multiplayer result.
    GameObject* multiResult = Stretch(canvas, "AfterMatchMultiplayer");
    multiResult->SetActive(false);
    ui.dialogAfterMatchMultipl = multiResult;
}

// ---- Over everything: the busy spinner and the video screen ----

void BuildOverlay(Scene& scene, UIManager& ui) {
    // Uses MakeCanvas directly and not Root, so this canvas has no group in the UIManager's list.
    // Switching input off for the match therefore leaves the video's skip button working.
    Canvas* canvas = MakeCanvas(scene, "OverlayCanvas", S::ORDER_OVERLAY);
    GameObject& root = canvas->gameObject();
    Image* spinner = Icon(root, "Spinner", Center({0.0f, 0.0f}, {90.0f, 90.0f}), P::ICON_BALL);
    Animate(spinner->gameObject(), UiAnimations::ATTENTION, true)->SetBool(UiAnimations::ATTENTION_ON, true);
    spinner->gameObject().SetActive(false);
    ui.spinner = &spinner->gameObject();

    // The component goes on the canvas root, which stays active, while the screen it controls is a
    // child that starts inactive. On the child it would be switched off along with the picture.
    auto* video = root.AddComponent<VideoScreen>();
    GameObject* screen = Stretch(root, "VideoScreen");
    auto* back = screen->AddComponent<Image>();
    back->color = S::NAVY_DARK;  // catches every press: nothing behind a video reacts
    Image* glow = Icon(*screen, "Glow", Center({0.0f, 60.0f}, {520.0f, 520.0f}), P::RAYS, S::BLUE.WithAlpha(0.35f));
    (void)glow;
    GameObject* stage = Node(*screen, "Stage", Center({0.0f, -60.0f}, {10.0f, 10.0f}));
    // The pivot is the ball's bottom centre and it is anchored to the bottom of the small stage
    // node, so the ball rests on that point, and scaling or turning it happens about its foot and
    // not its middle.
    video->spinningBall = &Icon(*stage, "Ball", {{0.5f, 0.0f}, {0.0f, 0.0f}, {110.0f, 110.0f}, {0.5f, 0.0f}}, P::ICON_BALL)->gameObject();
    FitLabel(*screen, "Title", Top({0.0f, -150.0f}, {500.0f, 60.0f}), "VideoAd.Title", S::FONT_TITLE);
    video->countdown = Label(*screen, "Countdown", Bottom({0.0f, 190.0f}, {500.0f, 50.0f}), "", S::FONT_LARGE, S::GOLD);
    Image* bar = Panel(*screen, "Progress", Bottom({0.0f, 140.0f}, {440.0f, 26.0f}), S::NAVY_LIGHT, P::PILL);
    video->progress = Fill(bar->gameObject(), "Fill", 5.0f, S::GOLD);
    // Wide enough for "Überspringen" beside its cross.
    video->buttonSkip = MakeButton(*screen, "ButtonSkip", TopRight({-S::GAP, -S::GAP}, {220.0f, 60.0f}), ButtonKind::Dark,
                                   "VideoAd.Skip", P::ICON_CLOSE);
    video->screen = screen;
    // Hidden last, once every part is in place. Until a video starts, the full-screen background
    // is inactive and so does not swallow presses.
    screen->SetActive(false);
}

// Gold sparkles round the ball while the kicker is on a hat trick.
void BuildHatTrickSparkles(Scene& scene, UIManager& ui) {
    // The effect depends on a scene object with this name, so the pitch has to be built before the
    // interface. If it is missing, neither particles nor their controller are added and the rest
    // of the interface is unaffected.
    GameObject* spot = scene.Find("ShootPosition");
    if (!spot) return;
    // Parented to the shooting spot, so the sparkles follow when it moves to another kick
    // position. The local offset lifts them 0.3 above it.
    GameObject* o = scene.CreateObject("HatTrickParticles", &spot->transform());
    o->transform().localPosition = Vec3(0.0f, 0.3f, 0.0f);
    auto* p = o->AddComponent<ParticleSystem>();
    // Nothing plays at load; the controller added at the end holds the system and is what starts
    // it.
    p->playOnAwake = false;
    p->shape = ParticleShape::Sphere;
    p->shapeRadius = 0.5f;
    p->startSpeed = ParticleRange(0.3f, 0.9f);
    p->startSize = ParticleRange(0.05f, 0.12f);
    p->startLifetime = ParticleRange(0.5f, 1.0f);
    p->startColor = Color::FromBytes(255, 220, 90);
    // At 40 a second and lifetimes between 0.5 and 1 second, roughly 30 sparkles are alive at a
    // time once the effect has settled.
    p->rateOverTime = 40.0f;
    p->additive = true;
    // A negative value turns gravity round, so the sparkles drift gently upward.
    p->gravityModifier = -0.1f;
    ui.gameObject().AddComponent<HatTrickParticleController>()->particles = p;
}

}  // namespace

// Entry point for the match scene. The given object must already carry its UIManager, and its
// TimeControl if the kick is timed; without a UIManager nothing is built and no error is raised.
// Call it once per scene: a second call would create another set of canvases, add more groups to
// the UIManager's list and replace its handles with the new widgets.
void BuildMatchInterface(Scene& scene, GameObject& uiRoot) {
    UIManager* ui = uiRoot.GetComponent<UIManager>();
    if (!ui) return;
    BuildHud(scene, *ui);
    BuildTexts(scene, *ui);
    BuildDialogs(scene, *ui);
    BuildOverlay(scene, *ui);
    BuildHatTrickSparkles(scene, *ui);
}

}  // namespace velmora
