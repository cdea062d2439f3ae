/*
 * Builds the boost interface of a level in code: objects are created, laid out and then wired into
 * the public fields of the controllers that run them. BuildBoostInterface is the entry; it makes
 * the button column, the card slots, the snow, and on a canvas of their own the boost shop and the
 * coin offer. BuildBoostShop can also be called alone for another scene. Creation order is drawing
 * order among siblings, so backgrounds are made before what lies on them. Glows, flashes and the
 * snow start inactive.
 */
#include "game/scenes/BoostInterface.h"

#include <string>

#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/Image.h"
#include "game/common/GameLayers.h"
#include "engine/ParticleSystem.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "game/boosts/BoostButtonIngame.h"
#include "game/boosts/BoostCard.h"
#include "game/boosts/BoostCollectController.h"
#include "game/boosts/BoostEngine.h"
#include "game/boosts/BoostPanel.h"
#include "game/boosts/BoostShopDialog.h"
#include "game/boosts/CardCollectAnimController.h"
#include "game/boosts/CoinOfferDialog.h"
#include "game/boosts/SnowParticleController.h"
#include "game/localization/LanguageController.h"
#include "game/localization/TextLocalizer.h"
#include "game/progression/GConfig.h"
#include "game/uikit/UiAnimations.h"
#include "game/uikit/TextWrap.h"
#include "game/uikit/UiButtonFeel.h"
#include "game/scenes/MenuBuild.h"
#include "game/uikit/UiDialog.h"
#include "game/uikit/UiKit.h"
#include "game/uikit/UiPictures.h"

namespace velmora {
namespace {

using namespace UiKit;
namespace P = UiPictures;

// Names the flying card's template. VELMORA_TEMPLATE ties it to MakeBoostCard, and
// BuildBoostInterface gives the same name to the panel and the collect controller, so all of them
// must keep using this constant.
constexpr const char* BOOST_CARD = "BoostCardFly";
constexpr float BUTTON = 84.0f;
// The step leaves 20 units between two buttons of 84; the turn bar hangs in that gap.
constexpr float BUTTON_STEP = 104.0f;
// Wide enough for the longest boost name (Russian) at the smallest font.
const Vec2 CARD_SIZE{236.0f, 64.0f};

// A bar that fills from the left, drawn over its own track.
Image* Bar(GameObject& parent, const char* name, const Box& box, Color color) {
    // Serves for the track as well as for the bar on it. The fill amount isn't set here, so that
    // is left to whoever holds the returned image.
    Image* bar = Panel(parent, name, box, color, P::BAR);
    bar->type = Image::Type::Filled;
    bar->fillMethod = Image::FillMethod::Horizontal;
    return bar;
}

Image* BoostIcon(GameObject& parent, const char* name, const Box& box) {
    Image* icon = Icon(parent, name, box, P::CIRCLE);
    // Replaces the circle passed to Icon(). The stop-wind picture is a starting value for the
    // card, the buttons and the shop alike; none of them is tied to that boost by it.
    icon->sprite = GConfig::Get().GetIconBoost(BoostType::KBoostStopWind);
    return icon;
}

// The card of a running boost: icon, name, and the bar of its turns; a shine over it.
GameObject* MakeBoostCard(Scene& scene) {
    // The root carries the two controllers, while everything drawn hangs below it: the face with
    // icon, name and bars, and the shine beside the face. The name is left empty and the icon at
    // its starting picture, since the boost isn't known when the card is made.
    GameObject* root = scene.CreateObject(BOOST_CARD);
    auto* rt = root->AddComponent<RectTransform>();
    rt->SetAnchored(Vec2(1.0f, 1.0f), Vec2(-150.0f, -150.0f), CARD_SIZE);
    root->AddComponent<CanvasGroup>();
    auto* fly = root->AddComponent<CardCollectAnimController>();
    auto* card = root->AddComponent<BoostCard>();

    Image* face = Panel(*root, "Card", Center({0.0f, 0.0f}, CARD_SIZE), UiStyle::PANEL);
    // The face gets a CanvasGroup besides the root's. The shine is a child of the root, so it lies
    // outside the face's group.
    face->gameObject().AddComponent<CanvasGroup>();
    GameObject& c = face->gameObject();
    // The icon starts 6 units left of the card and is 72 wide, so it ends at 66, where the name
    // begins. The name is 236 - 72 = 164 wide and ends at 230, 6 short of the right edge. A change
    // to the icon's width has to be carried into these numbers.
    Image* icon = BoostIcon(c, "Icon", Left({-6.0f, 0.0f}, {72.0f, 72.0f}));
    Text* name = FitLabel(c, "Name", Left({66.0f, 10.0f}, {CARD_SIZE.x - 72.0f, 28.0f}), "", UiStyle::FONT_SMALL, UiStyle::WHITE,
                          TextAnchor::MiddleLeft);
    const Vec2 barSize{CARD_SIZE.x - 80.0f, 12.0f};
    // Track and bar share one position and size, and the track is made first so that the gold bar
    // covers it.
    Image* track = Bar(c, "BarBackground", Left({68.0f, -14.0f}, barSize), UiStyle::NAVY_DARK);
    Image* bar = Bar(c, "Bar", Left({68.0f, -14.0f}, barSize), UiStyle::GOLD);
    Image* shine = Panel(*root, "Shine", Center({0.0f, 0.0f}, CARD_SIZE), Color(1.0f, 1.0f, 1.0f, 0.25f));
    shine->gameObject().SetActive(false);

    fly->icon = icon;
    card->card = &c;
    card->textName = name;
    card->progressbar = bar;
    card->progressbarBackground = track;
    card->shineEffect = shine;
    return root;
}

VELMORA_TEMPLATE(BOOST_CARD, MakeBoostCard);

// One round boost button: the icon on a dark disc, a glow while its boost runs, the stock
// in a badge, the turn bar under it.
BoostButtonIngame* MakeBoostButton(GameObject& panel, int i) {
    // Offsets count up from the panel's bottom right corner: button 0 sits at 0, button 1 at 104,
    // button 2 at 208. Apart from the place and the object's name nothing here depends on i; the
    // button isn't told which boost it stands for.
    GameObject* o = Node(panel, "BoostButton" + std::to_string(i),
                         BottomRight({0.0f, static_cast<float>(i) * BUTTON_STEP}, {BUTTON, BUTTON}));
    auto* disc = o->AddComponent<Image>();
    disc->sprite = P::Picture(P::CIRCLE);
    disc->color = UiStyle::NAVY_DARK.WithAlpha(0.8f);
    auto* button = o->AddComponent<Button>();
    o->AddComponent<UiButtonFeel>();
    auto* ctl = o->AddComponent<BoostButtonIngame>();

    // Made before the icon so that it stays behind it. At 130 units it reaches 23 past the 84-unit
    // disc on each side, which is the part seen as a glow.
    Image* glow = Icon(*o, "Effect", Center({0.0f, 0.0f}, {130.0f, 130.0f}), P::GLOW, UiStyle::GOLD);
    glow->gameObject().SetActive(false);
    Image* icon = BoostIcon(*o, "Icon", Center({0.0f, 0.0f}, {BUTTON - 6.0f, BUTTON - 6.0f}));
    Image* badge = Panel(*o, "CountBadge", TopRight({10.0f, 8.0f}, {40.0f, 30.0f}), UiStyle::RED, P::PILL);
    Text* count = Label(badge->gameObject(), "Count", Center({0.0f, 1.0f}, {40.0f, 30.0f}), "0", UiStyle::FONT_SMALL);
    Image* track = Bar(*o, "BarBackground", Bottom({0.0f, -14.0f}, {BUTTON - 8.0f, 10.0f}), UiStyle::NAVY_DARK);
    Image* bar = Bar(*o, "Bar", Bottom({0.0f, -14.0f}, {BUTTON - 8.0f, 10.0f}), UiStyle::GOLD);

    ctl->button = button;
    ctl->effect = &glow->gameObject();
    ctl->imageIcon = icon;
    ctl->countBadge = badge;
    ctl->textCount = count;
    ctl->progressbarBackground = track;
    ctl->progressbar = bar;
    return ctl;
}

// Flakes drifting down over the view, in front of the kicking camera.
void MakeSnow(Scene& scene, SnowParticleController& ctl) {
    // With a camera the snow becomes its child, and the position below is relative to it: 1.9 up
    // and 3 along its z axis. With no "MainCamera" the object has no parent and the same numbers
    // place it in the world.
    GameObject* cam = scene.Find("MainCamera");
    GameObject* snow = scene.CreateObject("SnowParticles", cam ? &cam->transform() : nullptr);
    snow->layer = GameLayers::Effects;
    snow->transform().localPosition = Vec3(0.0f, 1.9f, 3.0f);
    auto* p = snow->AddComponent<ParticleSystem>();
    p->looping = true;
    // With lifetimes of 3 to 4 seconds about 360 to 480 flakes are alive at once; raising the rate
    // or the lifetime raises that number in proportion.
    p->rateOverTime = 120.0f;
    p->startLifetime = ParticleRange(3.0f, 4.0f);
    p->startSpeed = ParticleRange(0.1f, 0.4f);
    p->startSize = ParticleRange(0.06f, 0.12f);
    p->startColor = Color(1.0f, 1.0f, 1.0f, 0.95f);
    p->startColorMax = Color(0.8f, 0.95f, 1.0f, 0.8f);
    p->gravityModifier = 0.18f;
    p->shape = ParticleShape::Box;
    p->shapeBoxSize = Vec3(4.5f, 0.2f, 1.5f);
    // Flakes already falling keep their place in the world when the camera moves, instead of being
    // dragged along with their parent.
    p->simulationSpace = ParticleSimulationSpace::World;
    p->colorOverLifetimeEnabled = true;
    // White throughout, with alpha going from 1 to 0, so flakes fade out rather than vanish at the
    // end of their life.
    p->colorOverLifetime = ColorGradient(Color(1.0f, 1.0f, 1.0f, 1.0f), Color(1.0f, 1.0f, 1.0f, 0.0f));
    // The controller gets the inactive object through its field; nothing in this function switches
    // it on.
    snow->SetActive(false);
    ctl.snowParticles = snow;
}

// A label showing a text key; it is filled in when the scene starts, once the texts are read.
Text* Keyed(GameObject& parent, const char* name, const Box& box, const char* key, int size, Color color = UiStyle::WHITE) {
    Text* t = Label(parent, name, box, "", size, color);
    t->gameObject().AddComponent<TextLocalizer>()->key = key;
    return t;
}

Text* Row(GameObject& parent, const char* name, const Box& box, const std::string& text, int size, Color color,
          TextAnchor align = TextAnchor::MiddleCenter) {
    return Label(parent, name, box, text, size, color, align);
}

// A buy button: the pack ("x3" with the boost's icon) on the left, its price on the right.
Button* PackButton(GameObject& dialog, int pack, float y, Text*& price) {
    // `pack` is an index from 0 to 2 into these names and into PACK_COUNTS, not the number of
    // boosts sold. The price label goes back through the reference parameter, because the return
    // value is the button.
    static const char* names[] = {"Buy1", "Buy3", "Buy9"};
    Button* b = MakeButton(dialog, names[pack], Bottom({0.0f, y}, {380.0f, 72.0f}), ButtonKind::Gold, "", P::ICON_COIN);
    GameObject& o = b->gameObject();
    // The coin sits on the right, before the price.
    for (Transform* c : o.transform().children())
        if (c->gameObject().name == "Icon")
            c->gameObject().GetComponent<RectTransform>()->SetAnchored(Vec2(1.0f, 0.5f), Vec2(-150.0f, 3.0f),
                                                                       Vec2(40.0f, 40.0f));
    Row(o, "Pack", Left({24.0f, 3.0f}, {150.0f, 60.0f}), "x" + std::to_string(BoostShopDialog::PACK_COUNTS[pack]),
        UiStyle::FONT_LARGE, UiStyle::WHITE, TextAnchor::MiddleLeft);
    price = Row(o, "Price", Right({-20.0f, 3.0f}, {100.0f, 60.0f}), "0", UiStyle::FONT_LARGE, UiStyle::WHITE,
                TextAnchor::MiddleRight);
    return b;
}

CoinOfferDialog* MakeCoinOffer(GameObject& canvas) {
    auto* ctl = MenuBuild::StackDialog<CoinOfferDialog>(canvas, "CoinShopDialog", {420.0f, 380.0f});
    GameObject& o = ctl->gameObject();
    FitLabel(o, "Title", Top({0.0f, -30.0f}, {380.0f, 50.0f}), "ShopCoins.Title", UiStyle::FONT_TITLE);
    Icon(o, "Coins", Top({0.0f, -92.0f}, {86.0f, 86.0f}), P::ICON_COIN);
    Keyed(o, "Desc", Center({0.0f, -10.0f}, {360.0f, 70.0f}), "ShopCoins.Desc", UiStyle::FONT_BODY, UiStyle::TEXT_SOFT);
    // The button has no text of its own. The reward label is laid over it, 24 units right of the
    // middle to leave room for the video icon, and is kept in textReward so the dialog can change
    // it.
    Button* video = MakeButton(o, "Video", Bottom({0.0f, 40.0f}, {300.0f, 76.0f}), ButtonKind::Primary, "", P::ICON_VIDEO);
    ctl->textReward = Row(video->gameObject(), "Reward", Center({24.0f, 3.0f}, {200.0f, 60.0f}), "+0",
                          UiStyle::FONT_LARGE, UiStyle::WHITE);
    ctl->buttonVideo = video;
    ctl->buttonClose = IconButton(o, "Close", TopRight({14.0f, 14.0f}, {56.0f, 56.0f}), P::ICON_CLOSE, ButtonKind::Danger);
    return ctl;
}

}  // namespace

// Lays the dialog out from top to bottom and stores each part the controller needs in its field.
// `coinShop` is only stored, so it may be null here and set later, as BuildBoostInterface does.
BoostShopDialog* BuildBoostShop(GameObject& c, DialogHandler* coinShop, bool holdsMatch) {
    auto* shop = MenuBuild::StackDialog<BoostShopDialog>(c, "BoostShopDialog", {UiStyle::DIALOG_WIDTH, 700.0f});
    GameObject& o = shop->gameObject();
    shop->openFromBoostButtons = holdsMatch;

    Image* coinsPill = Panel(o, "CoinsPill", TopLeft({22.0f, -22.0f}, {150.0f, 44.0f}), UiStyle::NAVY_DARK, P::PILL);
    Icon(coinsPill->gameObject(), "Coin", Left({4.0f, 0.0f}, {38.0f, 38.0f}), P::ICON_COIN);
    shop->textCoins = Row(coinsPill->gameObject(), "Coins", Right({-14.0f, 1.0f}, {100.0f, 40.0f}), "0",
                          UiStyle::FONT_BODY, UiStyle::GOLD, TextAnchor::MiddleRight);
    shop->buttonClose = IconButton(o, "Close", TopRight({14.0f, 14.0f}, {60.0f, 60.0f}), P::ICON_CLOSE, ButtonKind::Danger);
    shop->textName = FitLabel(o, "Name", Top({0.0f, -78.0f}, {400.0f, 50.0f}), "", UiStyle::FONT_TITLE);
    UiKit::SetGradient(*shop->textName.Get(), UiStyle::GOLDEN);
    // The rays share their centre with the icon made next: 128 + 190 / 2 and 150 + 146 / 2 both
    // lie 223 below the top edge. Move or resize them together.
    Icon(o, "IconGlow", Top({0.0f, -128.0f}, {190.0f, 190.0f}), P::RAYS, UiStyle::GOLD.WithAlpha(0.55f));
    shop->boostIcon = BoostIcon(o, "BoostIcon", Top({0.0f, -150.0f}, {146.0f, 146.0f}));
    Image* stockPill = Panel(o, "StockPill", Top({92.0f, -256.0f}, {84.0f, 44.0f}), UiStyle::RED, P::PILL);
    shop->textBoostCount = Row(stockPill->gameObject(), "Stock", Center({0.0f, 1.0f}, {84.0f, 44.0f}), "x0",
                               UiStyle::FONT_BODY, UiStyle::WHITE);
    shop->textDescription = Row(o, "Description", Top({0.0f, -308.0f}, {428.0f, 76.0f}), "", UiStyle::FONT_BODY,
                                UiStyle::TEXT_SOFT);
    shop->textDescription->gameObject().AddComponent<TextWrap>();
    Text* prices[3] = {};
    // Offsets from the bottom edge, 84 apart: 72 for a button and 12 for the gap, with the
    // smallest pack on top.
    shop->buttonBuy1 = PackButton(o, 0, 206.0f, prices[0]);
    shop->buttonBuy3 = PackButton(o, 1, 122.0f, prices[1]);
    shop->buttonBuy9 = PackButton(o, 2, 38.0f, prices[2]);
    shop->textPrice1 = prices[0];
    shop->textPrice3 = prices[1];
    shop->textPrice9 = prices[2];
    Image* flash = Icon(o, "Flash", Bottom({0.0f, 206.0f}, {420.0f, 110.0f}), P::GLOW, Color(1.0f, 1.0f, 0.8f, 0.9f));
    flash->gameObject().SetActive(false);
    shop->shopEffect = &flash->gameObject();
    // Both lists grow in the order of ALL_BOOSTS, so one position means the same boost in each.
    // The description is looked up by BoostIndex, not by loop position.
    for (BoostType t : ALL_BOOSTS) {
        shop->descriptions.push_back(LanguageController::BOOST_DESCRIPTIONS[static_cast<size_t>(BoostIndex(t))]);
        shop->icons.push_back(GConfig::Get().GetIconBoost(t));
    }
    shop->coinShop = coinShop;
    return shop;
}

void BuildBoostInterface(Scene& scene) {
    Scene::BuildScope scope(scene);
    Canvas* canvas = MakeCanvas(scene, "BoostCanvas", UiStyle::ORDER_HUD + 1);
    GameObject& c = canvas->gameObject();

    // The buttons stand in a column at the right edge, clear of the ball, the kicker (on the
    // left of the ball) and the swipe.
    GameObject* panelNode = Node(c, "BoostPanel", BottomRight({-UiStyle::MARGIN, 150.0f},
                                                               {BUTTON, BUTTON_STEP * BoostEngine::BOOST_KINDS}));
    auto* panel = panelNode->AddComponent<BoostPanel>();
    // It slides up into place as the match opens.
    Animate(*panelNode, UiAnimations::SLIDE_DIALOG, true);
    for (int i = 0; i < BoostEngine::BOOST_KINDS; ++i) {
        panel->buttons.emplace_back(MakeBoostButton(*panelNode, i));
        // The button's centre measured from the canvas corner, though the button itself is a child
        // of the panel. It repeats the panel's offset of 150 from above: for i = 1 the y is 150 +
        // 104 + 42 = 296. If the panel moves, this has to move with it.
        panel->buttonPositions.push_back(
            Vec2(-UiStyle::MARGIN - BUTTON * 0.5f, 150.0f + static_cast<float>(i) * BUTTON_STEP + BUTTON * 0.5f));
    }
    panel->cardAnimation = BOOST_CARD;
    panel->flyFrom = Vec2(-270.0f, 480.0f);

    // The cards of running boosts stack under the top-right corner.
    auto* cards = c.AddComponent<BoostCollectController>();
    cards->cardAnimation = BOOST_CARD;
    cards->canvas = &c;
    // Slots are 64 + 14 = 78 apart, counted down from the top edge: -200, then -278, then -356.
    // The x is the centre of a card whose right edge keeps the margin.
    for (int i = 0; i < BoostCollectController::SLOTS; ++i)
        cards->slotPositions.push_back(
            Vec2(-UiStyle::MARGIN - CARD_SIZE.x * 0.5f, -200.0f - static_cast<float>(i) * (CARD_SIZE.y + 14.0f)));
    // The panel's start point with the sign of y turned: these positions run down from the top,
    // the panel's run up from the bottom.
    cards->flyFrom = Vec2(-270.0f, -480.0f);

    MakeSnow(scene, *c.AddComponent<SnowParticleController>());
    Canvas* dialogs = MakeCanvas(scene, "BoostShopCanvas", UiStyle::ORDER_DIALOGS);
    BoostShopDialog* shop = BuildBoostShop(dialogs->gameObject(), nullptr, true);
    // Made after the shop, so it draws over it.
    shop->coinShop = MakeCoinOffer(dialogs->gameObject());
    panel->shop = shop;
}

}  // namespace velmora
