/*
 * Builds the wardrobe dialog: a coin counter and a preview on top, three page buttons, and pages
 * for shirts, hats and timed items, the shirts split into three group tabs. Shirts come from
 * GConfig, while hats and timed items come from the tables below. Card() makes the common part of
 * an entry, and the page code then fills in the item's data and picture. Buttons reach their
 * targets through handles captured in their actions. Page and tab numbers are plain indexes, so
 * several lists here must keep the same order.
 */
#include "game/scenes/CustomizeBuild.h"

#include <string>
#include <vector>

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "game/progression/GConfig.h"
#include "game/scenes/MenuBuild.h"
#include "game/scenes/WardrobePictures.h"
#include "game/ui/ButtonAction.h"
#include "game/ui/CoinShopDialog.h"
#include "game/ui/CustomizeDialog.h"
#include "game/ui/CustomizeItems.h"
#include "game/ui/ShirtSelectButtonScript.h"
#include "game/uikit/TextWrap.h"
#include "game/uikit/UiKit.h"
#include "game/uikit/UiPictures.h"
#include "game/uikit/UiStyle.h"

namespace velmora {

namespace {

using UiKit::Box;
using UiKit::ButtonKind;

constexpr Vec2 DIALOG{520.0f, 900.0f};
// Five cards with gaps of 6 take 5 * 94 + 4 * 6 = 494 units of the dialog's 520. Widening a card
// or adding a column has to respect that limit.
constexpr Vec2 CARD{94.0f, 128.0f};
constexpr int COLUMNS = 5;

// National shirts: the country each one belongs to (its players see it first).
const char* CountryOf(int shirt) {
    // The table covers ids 5 to 17 in order: 5 is "BR", 6 is "ES", 17 is "PT". The range check
    // below has to grow with the table. Ids 34 and 40 lie outside the run and are handled singly;
    // the remaining ids give an empty code.
    static const char* const CODES[] = {"BR", "ES", "IT", "DE", "GB", "AR", "NL", "FR", "MX", "UY", "RU", "US", "PT"};
    if (shirt >= 5 && shirt <= 17) return CODES[shirt - 5];
    if (shirt == 34) return "ES";
    if (shirt == 40) return "PL";
    return "";
}

// One hat card: `desc` is copied to the item's descText, `price` to its price. The order of the
// rows below is the order of the cards, and ten of them fill two grid rows.
struct HatLook {
    HatId id;
    const char* desc;
    int price;
};
const HatLook HATS[] = {
    {HatId::NoHat, "Hat.DescNone", 0},
    {HatId::MagicianHat, "Hat.DescMagician", 600},
    {HatId::FunnelHat, "Hat.DescFunnel", 300},
    {HatId::VikingHat, "Hat.DescViking", 800},
    {HatId::ArmyHelmet, "Hat.DescArmy", 500},
    {HatId::EnergyHat, "Hat.DescEnergy", 1500},
    {HatId::GayHat, "Hat.DescRainbow", 700},
    {HatId::WoollyHat, "Hat.DescWoolly", 400},
    {HatId::FormulaHelmet, "Hat.DescFormula", 1200},
    {HatId::StormTrooperHelmet, "Hat.DescTrooper", 1000},
};

// One timed item. `seconds` becomes the item's durationSeconds; 24 * 3600 is 86400, one day.
// `icon` is the sprite of the card's picture.
struct SpecialLook {
    SpecialItemId id;
    const char* desc;
    const char* title;
    int price;
    int64_t seconds;
    const char* icon;
};
const SpecialLook SPECIALS[] = {
    {SpecialItemId::WindPropellor, "Special.DescPropellor", "Special.Propellor", 300, 24 * 3600, WardrobePictures::PROPELLOR},
    {SpecialItemId::CoinCaptainBanner, "Special.DescBanner", "Special.Banner", 500, 24 * 3600, WardrobePictures::BANNER},
    {SpecialItemId::ComboBelt, "Special.DescBelt", "Special.Belt", 400, 24 * 3600, WardrobePictures::BELT},
};

// Position of card i, filling rows from the left and centred on x = 0. Columns are 100 apart, rows
// 136: i = 0 gives x = -200 and y = top, i = 7 is column 2 of row 1 and gives x = 0 and y = top -
// 136.
Vec2 Slot(int i, float top) {
    const int col = i % COLUMNS, row = i / COLUMNS;
    return {(static_cast<float>(col) - (COLUMNS - 1) * 0.5f) * (CARD.x + 6.0f), top - static_cast<float>(row) * (CARD.y + 8.0f)};
}

// One card: its face takes the press; picture, number, price (or state) and marks on it.
template <class Item>
std::pair<Item*, ShirtSelectButtonScript*> Card(GameObject& grid, const std::string& name, Vec2 at, Vec2 size) {
    // The selection frame is a sibling made before the face, so it lies behind it. It is 10 units
    // larger and raised by 5, which leaves a gold rim of 5 on every side.
    Image* selection = UiKit::Panel(grid, name + "Selection", UiKit::Top(at + Vec2(0.0f, 5.0f), size + Vec2(10.0f)), UiStyle::GOLD,
                                    UiPictures::BUTTON);
    // The frame must not take presses, as the button sits on the face.
    selection->raycastTarget = false;
    Image* face = UiKit::Panel(grid, name, UiKit::Top(at, size), UiStyle::GREEN, UiPictures::BUTTON);
    face->raycastTarget = true;
    GameObject& o = face->gameObject();
    auto* button = o.AddComponent<Button>();
    // The item type is the template parameter: ShirtItem, HatItem or SpecialItem. It shares the
    // object with the button and the script, and its fields are left for the caller to fill.
    Item* item = o.AddComponent<Item>();
    auto* script = o.AddComponent<ShirtSelectButtonScript>();
    script->background = face;
    script->selectionMark = &selection->gameObject();
    selection->gameObject().SetActive(false);
    script->textNumber = UiKit::Label(o, "Number", UiKit::Top({0.0f, -4.0f}, {size.x - 8.0f, 24.0f}), "", UiStyle::FONT_TINY);
    GameObject* price = UiKit::Node(o, "PriceRow", UiKit::Bottom({0.0f, 6.0f}, {size.x - 8.0f, 28.0f}));
    script->coinIcon = &UiKit::Icon(*price, "Coin", UiKit::Left({0.0f, 0.0f}, {24.0f, 24.0f}), UiPictures::ICON_COIN)->gameObject();
    // The price sits beside its coin; a state ("Wear", "Take off") takes the whole row.
    script->textPrice = UiKit::FitLabel(*price, "Price", UiKit::Right({0.0f, 0.0f}, {size.x - 34.0f, 28.0f}), "", UiStyle::FONT_TINY);
    script->equippedMark = &UiKit::Icon(o, "Equipped", UiKit::TopRight({6.0f, 8.0f}, {30.0f, 30.0f}), UiPictures::ICON_CHECK,
                                        UiStyle::GOLD)->gameObject();
    // Made last on the face so that it covers number and price, and kept from catching presses. It
    // starts hidden and is handed to the script as shopEffect.
    Image* flash = UiKit::Panel(o, "ShopEffect", UiKit::Center({0.0f, 0.0f}, size), UiStyle::WHITE.WithAlpha(0.7f), UiPictures::BUTTON);
    flash->raycastTarget = false;
    flash->gameObject().SetActive(false);
    script->shopEffect = &flash->gameObject();
    // The action keeps a handle, not the raw pointer, and asks it at each press; once the script
    // is gone the press does nothing.
    Handle<ShirtSelectButtonScript> self(script);
    ButtonAction::Set(button, [self] {
        if (ShirtSelectButtonScript* s = self.Get()) s->OnClick();
    });
    return {item, script};
}

void BuildShirtGrid(GameObject& tab, ShirtGroup group, bool national) {
    const std::vector<int> shirts = GConfig::Get().GetShirtsByGroup(group);
    // Counts places in the grid, apart from the ids: a group's ids may start anywhere and have
    // gaps, yet its cards must sit side by side.
    int i = 0;
    for (int id : shirts) {
        auto [item, card] = Card<ShirtItem>(tab, "Shirt" + std::to_string(id), Slot(i++, 0.0f), CARD);
        item->shirtId = id;
        // Ids start at 0 and the number on the card at 1, so id 5 carries number 6.
        card->shirtNumber = id + 1;
        card->countryCode = CountryOf(id);
        // The hat icon is a stand-by for creating the image; the next line sets the shirt's own
        // texture.
        Image* pic = UiKit::Icon(card->gameObject(), "Picture", UiKit::Center({0.0f, 6.0f}, {64.0f, 64.0f}), UiPictures::ICON_HAT);
        pic->sprite = GConfig::Get().GetShirtTexturePath(id);
        pic->raycastTarget = false;
    }
    // Added after the loop, when the tab already holds its cards, and to the national tab alone.
    if (national) tab.AddComponent<NationalShirtsSorter>();
}

// The pages all take the same place in the dialog, which is why BuildCustomizeDialog leaves just
// the first one active.
CustomizePage* Page(GameObject& parent, const char* name, CustomizePage::Kind kind) {
    GameObject* p = UiKit::Node(parent, name, UiKit::Top({0.0f, -330.0f}, {DIALOG.x, 560.0f}));
    auto* page = p->AddComponent<CustomizePage>();
    page->kind = kind;
    return page;
}

}  // namespace

// Builds everything below the given canvas and returns the dialog. `coinShop` is stored for the
// dialog, not created here.
CustomizeDialog* BuildCustomizeDialog(GameObject& canvas, CoinShopDialog* coinShop) {
    auto* d = MenuBuild::StackDialog<CustomizeDialog>(canvas, "CustomizeDialog", DIALOG);
    GameObject& o = d->gameObject();
    d->coinShop = coinShop;
    MenuBuild::Title(*d, "Customize.Title");
    Image* coins = UiKit::Panel(o, "Coins", UiKit::TopLeft({24.0f, -26.0f}, {120.0f, 40.0f}), UiStyle::NAVY_DARK, UiPictures::PILL);
    UiKit::Icon(coins->gameObject(), "Icon", UiKit::Left({2.0f, 0.0f}, {36.0f, 36.0f}), UiPictures::ICON_COIN);
    d->textCoins = UiKit::Label(coins->gameObject(), "Value", UiKit::Right({-10.0f, 0.0f}, {76.0f, 36.0f}), "0", UiStyle::FONT_BODY,
                                UiStyle::WHITE, TextAnchor::MiddleRight);

    // The preview: the shirt as it is printed, and the name and what it does.
    Image* preview = UiKit::Panel(o, "Preview", UiKit::Top({0.0f, -84.0f}, {470.0f, 150.0f}), UiStyle::PANEL_INNER);
    Image* shirt = UiKit::Icon(preview->gameObject(), "Shirt", UiKit::Left({16.0f, 0.0f}, {124.0f, 124.0f}), UiPictures::ICON_HAT);
    shirt->raycastTarget = false;
    d->previewShirt = shirt;
    d->previewName = UiKit::FitLabel(preview->gameObject(), "Name", UiKit::TopLeft({156.0f, -14.0f}, {300.0f, 40.0f}), "",
                                     UiStyle::FONT_BODY, UiStyle::GOLD, TextAnchor::MiddleLeft);
    d->previewInfo = UiKit::Label(preview->gameObject(), "Info", UiKit::TopLeft({156.0f, -56.0f}, {300.0f, 80.0f}), "",
                                  UiStyle::FONT_SMALL, UiStyle::TEXT_SOFT, TextAnchor::UpperLeft);
    d->previewInfo->gameObject().AddComponent<TextWrap>();

    // Page buttons.
    const char* pageKeys[] = {"Customize.Shirts", "Customize.Hats", "Customize.Items"};
    const char* pageNames[] = {"ShirtsPage", "HatsPage", "ItemsPage"};
    Handle<CustomizeDialog> self(d);
    std::vector<Text*> pageTabs, groupTabs;
    for (int i = 0; i < 3; ++i) {
        // The factor (i - 1) puts the three buttons at -160, 0 and 160; at 150 wide they stand 10
        // apart.
        Button* b = UiKit::MakeButton(o, std::string("Tab") + pageNames[i], UiKit::Top({(i - 1) * 160.0f, -246.0f}, {150.0f, 60.0f}),
                                      ButtonKind::Secondary, pageKeys[i]);
        pageTabs.push_back(UiKit::ButtonLabel(*b));
        // `i` is captured by value, so each button keeps its own page number after the loop ends.
        ButtonAction::Set(b, [self, i] {
            if (CustomizeDialog* s = self.Get()) s->ShowPage(i);
        });
    }

    // Shirts: three group tabs.
    CustomizePage* shirts = Page(o, pageNames[0], CustomizePage::SHIRTS);
    const char* groupKeys[] = {"ShopShirt.TabBasic", "ShopShirt.TabNational", "ShopShirt.TabLegends"};
    const char* groupNames[] = {"Basic", "National", "Legends"};
    Handle<CustomizePage> shirtsPage(shirts);
    // `g` is at once the index of the names, the slot in `tabs`, the argument of ShowTab and the
    // value cast to ShirtGroup. The names must therefore follow the enum: Basic 0, National 1,
    // Legends 2. The test g == 1 picks the national tab.
    for (int g = 0; g < 3; ++g) {
        Button* b = UiKit::MakeButton(shirts->gameObject(), std::string("Group") + groupNames[g],
                                      UiKit::Top({(g - 1) * 150.0f, 0.0f}, {140.0f, 48.0f}), ButtonKind::Dark, groupKeys[g]);
        groupTabs.push_back(UiKit::ButtonLabel(*b));
        ButtonAction::Set(b, [shirtsPage, g] {
            if (CustomizePage* p = shirtsPage.Get()) p->ShowTab(g);
        });
        // Starts 60 below the top of the page, clear of the 48-unit group buttons.
        GameObject* tab = UiKit::Node(shirts->gameObject(), groupNames[g], UiKit::Top({0.0f, -60.0f}, {DIALOG.x, 500.0f}));
        BuildShirtGrid(*tab, static_cast<ShirtGroup>(g), g == 1);
        shirts->tabs[static_cast<size_t>(g)] = tab;
    }

    // Each row of tabs reads in one size.
    UiKit::FitTogether(pageTabs);
    UiKit::FitTogether(groupTabs);

    // Hats: no hat first, then the nine.
    CustomizePage* hats = Page(o, pageNames[1], CustomizePage::HATS);
    int i = 0;
    for (const HatLook& h : HATS) {
        auto [item, card] = Card<HatItem>(hats->gameObject(), HatName(h.id), Slot(i++, 0.0f), CARD);
        item->hatId = h.id;
        item->descText = h.desc;
        item->price = h.price;
        // Unlike shirts, a hat's number is the plain enum value with nothing added.
        card->shirtNumber = static_cast<int>(h.id);
        Image* pic = UiKit::Icon(card->gameObject(), "Picture", UiKit::Center({0.0f, 6.0f}, {64.0f, 64.0f}), UiPictures::ICON_HAT);
        pic->sprite = WardrobePictures::Hat(static_cast<int>(h.id));
        pic->raycastTarget = false;
    }

    // Timed items: three wide cards.
    CustomizePage* specials = Page(o, pageNames[2], CustomizePage::SPECIALS);
    i = 0;
    for (const SpecialLook& s : SPECIALS) {
        // These cards skip Slot() and stand in one column 150 apart: y is 0, -150 and -300. At 136
        // high the last one ends at 436, inside the page's 560.
        auto [item, card] = Card<SpecialItem>(specials->gameObject(), SpecialItemName(s.id),
                                              {0.0f, -static_cast<float>(i++) * 150.0f}, {440.0f, 136.0f});
        item->itemId = s.id;
        item->descText = s.desc;
        item->price = s.price;
        item->durationSeconds = s.seconds;
        Image* pic = UiKit::Icon(card->gameObject(), "Picture", UiKit::Left({14.0f, 0.0f}, {84.0f, 84.0f}), UiPictures::ICON_HAT);
        pic->sprite = s.icon;
        pic->raycastTarget = false;
        // The price sits under the words, not out in the middle of the wide card.
        if (Transform* row = card->transform().Find("PriceRow"))
            row->gameObject().GetComponent<RectTransform>()->SetAnchored({0.0f, 0.0f}, {110.0f, 8.0f}, {96.0f, 28.0f}, {0.0f, 0.0f});
        UiKit::KeyLabel(card->gameObject(), "Title", UiKit::TopLeft({110.0f, -14.0f}, {300.0f, 36.0f}), s.title, UiStyle::FONT_BODY,
                        UiStyle::WHITE, TextAnchor::MiddleLeft);
        card->textInfo = UiKit::Label(card->gameObject(), "Info", UiKit::TopLeft({110.0f, -50.0f}, {310.0f, 50.0f}), "",
                                      UiStyle::FONT_TINY, UiStyle::WHITE, TextAnchor::UpperLeft);
        card->textInfo->gameObject().AddComponent<TextWrap>();
    }
    // The order must match pageNames and the numbers passed to ShowPage: shirts 0, hats 1, items
    // 2.
    d->pages = {shirts, hats, specials};
    // With these two switched off the dialog starts on the shirts page.
    hats->gameObject().SetActive(false);
    specials->gameObject().SetActive(false);
    MenuBuild::CloseButton(*d);
    return d;
}

}  // namespace velmora
