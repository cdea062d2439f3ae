/*
 * Runs the customizing screen: pages of item cards, a preview beside them, and a list of shirts
 * that puts the player's nation first. Cards report through ItemSelectionMediator, which the pages
 * and the dialog both listen to. A page uses Owns to ignore other pages' cards and keeps track of
 * the worn and selected ones; the dialog turns the same signals into a preview or an opened coin
 * shop. Opening shows the page last used, whose OnShown refreshes its cards, and then previews the
 * worn outfit.
 */
#include "game/ui/CustomizeDialog.h"

#include <algorithm>
#include <cctype>

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "game/audio/AudioManagerMenu.h"
#include "game/localization/LanguageController.h"
#include "game/progression/GConfig.h"
#include "game/progression/GameData.h"
#include "game/ui/CoinShopDialog.h"
#include "game/ui/CustomizeItems.h"
#include "game/ui/ShirtSelectButtonScript.h"

namespace velmora {


// ---------------------------------------------------------------- pages

bool CustomizePage::Owns(ShirtSelectButtonScript* b) const {
    // Climbs from the card through its parents, so a card nested at any depth, such as inside a
    // tab, still belongs to the page.
    for (Transform* t = &b->transform(); t; t = t->parent())
        if (t == &transform()) return true;
    return false;
}

void CustomizePage::Start() {
    Listen(ItemSelectionMediator::OnItemEquipped(), [this](ShirtSelectButtonScript* b) {
        if (!Owns(b)) return;
        // Equipping the card already worn changes nothing; otherwise the card worn before loses
        // its selection and is redrawn.
        ShirtSelectButtonScript* before = equipped_;
        equipped_ = b;
        if (before && before != b) {
            before->SetSelected(false);
            before->Refresh();
        }
    });
    // Taking the hat off puts "no hat" on: whichever card is worn now says so.
    Listen(ItemSelectionMediator::OnItemUnequipped(), [this](ShirtSelectButtonScript* b) {
        if (!Owns(b)) return;
        // Cleared before the search, so equipped_ stays null when no other card says it is worn.
        if (equipped_ == b) equipped_ = nullptr;
        for (ShirtSelectButtonScript* other : gameObject().GetComponentsInChildren<ShirtSelectButtonScript>(true)) {
            if (other == b) continue;
            other->Refresh();
            if (other->item() && other->item()->IsEquipped()) equipped_ = other;
        }
    });
    Listen(ItemSelectionMediator::OnItemChanged(), [this](ShirtSelectButtonScript* b) {
        if (!Owns(b)) return;
        // Keeps the selection to one card per page; the card that sent the signal is left alone.
        for (ShirtSelectButtonScript* other : gameObject().GetComponentsInChildren<ShirtSelectButtonScript>(true))
            if (other != b && other->selected()) other->SetSelected(false);
    });
}

void CustomizePage::ShowTab(int tab) {
    // A number out of range goes to the nearest tab: 5 becomes 2, and -1 becomes 0.
    tab_ = std::clamp(tab, 0, 2);
    for (int i = 0; i < 3; ++i)
        if (GameObject* g = tabs[static_cast<size_t>(i)].Get()) g->SetActive(i == tab_);
}

// Opens on what is worn: the equipped shirt's tab, the equipped hat's card.
void CustomizePage::OnShown() {
    // The shirt group's number is used directly as the tab index, so the tabs must stay in the
    // order of the groups.
    if (kind == SHIRTS) ShowTab(static_cast<int>(GConfig::Get().GetShirtGroupOf(GameDataCustomize::GetEquippedShirt())));
    for (ShirtSelectButtonScript* b : gameObject().GetComponentsInChildren<ShirtSelectButtonScript>(true)) {
        b->Refresh();
        b->SetSelected(false);
        if (b->item() && b->item()->IsEquipped()) equipped_ = b;
    }
    // Comes after the loop, which takes the selection off every card. The specials page opens with
    // nothing selected.
    if (equipped_ && kind != SPECIALS) equipped_->SetSelected(true);
}

// ---------------------------------------------------------------- dialog

void CustomizeDialog::Start() {
    Listen(ItemSelectionMediator::OnNotEnoughCoins(), [this](ShirtSelectButtonScript*) {
        if (AudioManagerMenu* a = AudioManagerMenu::instance()) a->SndButton();
        if (CoinShopDialog* c = coinShop.Get()) c->OpenOutOfCoins();
    });
    Listen(ItemSelectionMediator::OnItemChanged(), this, &CustomizeDialog::Preview);
    // The preview's texts are built when it is shown, so a new language needs them built again. An
    // empty previewed_ means the worn outfit is on show.
    Listen(LanguageController::OnChangeLanguage, [this] {
        if (ShirtSelectButtonScript* b = previewed_.Get())
            Preview(b);
        else
            PreviewEquipped();
    });
    Listen(ItemSelectionMediator::OnItemUnequipped(), [this](ShirtSelectButtonScript*) { PreviewEquipped(); });
}

void CustomizeDialog::OnOpened() {
    // The page comes first and the preview last, so the dialog starts from the worn outfit after
    // OnShown has selected a card.
    ShowPage(page_);
    PreviewEquipped();
}

// Also empties previewed_, so a later language change doesn't bring back a card that was only
// tried.
void CustomizeDialog::OnClosing() { PreviewEquipped(); }

void CustomizeDialog::ShowPage(int page) {
    page_ = std::clamp(page, 0, 2);
    for (int i = 0; i < 3; ++i)
        if (CustomizePage* p = pages[static_cast<size_t>(i)].Get()) p->gameObject().SetActive(i == page_);
    // OnShown runs after the page is switched on, and runs again when the same page is chosen
    // twice.
    if (CustomizePage* p = pages[static_cast<size_t>(page_)].Get()) p->OnShown();
}

void CustomizeDialog::Update() {
    // Read each frame, so the balance follows a purchase without a listener of its own.
    if (Text* t = textCoins.Get()) t->text = std::to_string(GameData::GetCoins());
}

void CustomizeDialog::Preview(ShirtSelectButtonScript* b) {
    ICustomizeItem* item = b ? b->item() : nullptr;
    // A card without an item leaves the present preview, and previewed_, as they were.
    if (!item) return;
    previewed_ = b;
    if (auto* shirt = dynamic_cast<ShirtItem*>(item)) {
        if (Image* i = previewShirt.Get()) i->sprite = GConfig::Get().GetShirtTexturePath(shirt->shirtId);
        if (Text* t = previewName.Get()) t->text = ShirtTitle(shirt->shirtId);
    } else if (auto* hat = dynamic_cast<HatItem*>(item)) {
        if (Text* t = previewName.Get()) t->text = HatTitle(hat->hatId);
        ShowCardPicture(*b);
    } else if (auto* special = dynamic_cast<SpecialItem*>(item)) {
        if (Text* t = previewName.Get()) t->text = SpecialItemTitle(special->itemId);
        ShowCardPicture(*b);
    }
    if (Text* t = previewInfo.Get()) t->text = item->GetDescription();
}

// The preview shows what the card shows: a hat's or a timed item's own picture.
void CustomizeDialog::ShowCardPicture(const ShirtSelectButtonScript& card) {
    Transform* node = card.transform().Find("Picture");
    // A card with no "Picture" child, or no image on it, leaves the previous sprite in place.
    Image* picture = node ? node->gameObject().GetComponent<Image>() : nullptr;
    if (Image* i = previewShirt.Get(); i && picture) i->sprite = picture->sprite;
}

void CustomizeDialog::PreviewEquipped() {
    previewed_ = {};
    const int shirt = GameDataCustomize::GetEquippedShirt();
    if (Image* i = previewShirt.Get()) i->sprite = GConfig::Get().GetShirtTexturePath(shirt);
    const HatId hat = GameDataCustomize::GetEquippedHat();
    if (Text* t = previewName.Get()) t->text = ShirtTitle(shirt);
    // The shirt takes the name line, so the hat goes into the info line, which is blank without
    // one.
    if (Text* t = previewInfo.Get()) t->text = hat == HatId::NoHat ? "" : "+ " + HatTitle(hat);
}

void CustomizeDialog::RemapReferences(const ReferenceMap& map) {
    DialogHandler::RemapReferences(map);
    for (auto& p : pages) map.Remap(p);
    map.Remap(coinShop);
    map.Remap(previewShirt);
    map.Remap(previewName);
    map.Remap(previewInfo);
    map.Remap(textCoins);
    map.Remap(previewed_);
}

// ---------------------------------------------------------------- national list

void NationalShirtsSorter::Start() {
    std::string own = GameData::GetPlayerNationality();
    if (own.empty()) return;
    auto lower = [](std::string s) {
        // tolower is undefined for negative char values other than EOF, hence the cast to unsigned
        // char first. Lowering both sides lets "DE" match "de".
        for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return s;
    };
    own = lower(own);
    // The cards keep their slots: the list's order moves, and slot i takes card i.
    std::vector<Transform*> cards, first, rest;
    std::vector<Vec2> slots;
    for (Transform* c : transform().children())
        if (auto* b = c->gameObject().GetComponent<ShirtSelectButtonScript>()) {
            cards.push_back(c);
            if (auto* r = c->gameObject().GetComponent<RectTransform>()) slots.push_back(r->anchoredPosition);
            (!b->countryCode.empty() && lower(b->countryCode) == own ? first : rest).push_back(c);
        }
    // Fewer slots than cards means some card has no RectTransform, which the loop below relies on.
    // With no card of the player's nation the order stays as it is.
    if (first.empty() || slots.size() != cards.size()) return;
    // Both groups keep their own order: from A, B, C, D with C the player's nation comes C, A, B,
    // D, so C takes slot 0, A slot 1, B slot 2, and D stays in slot 3.
    first.insert(first.end(), rest.begin(), rest.end());
    for (size_t i = 0; i < first.size(); ++i) {
        first[i]->SetSiblingIndex(i);
        first[i]->gameObject().GetComponent<RectTransform>()->anchoredPosition = slots[i];
    }
}

}  // namespace velmora
