/*
 * Fills the lock panel's labels from LevelManager and turns a press of the buy button into a
 * purchase. Start reads the price once, and Refresh writes both labels from it, running again on a
 * language change so the star line is retranslated.
 */
#include "game/ui/WorldLockCoins.h"

#include "engine/GameObject.h"
#include "engine/Text.h"
#include "game/audio/AudioManagerMenu.h"
#include "game/localization/LanguageController.h"
#include "game/progression/LevelManager.h"
#include "game/ui/CoinShopDialog.h"
#include "game/ui/LevelButtonScript.h"

namespace velmora {

void WorldLockCoins::Start() {
    price = LevelManager::GetWorldUnlockPrice(world);
    Listen(LanguageController::OnChangeLanguage, this, &WorldLockCoins::Refresh);
    Refresh();
    if (!LevelManager::IsWorldLocked(world)) gameObject().SetActive(false);
}

void WorldLockCoins::Refresh() {
    if (Text* t = textPrice.Get()) t->text = std::to_string(price);
    if (Text* t = textMoreStars.Get()) {
        int missing = LevelManager::GetStarsMissingToUnlock(world);
        // With nothing missing the line is hidden rather than reading zero; its text is still
        // written.
        t->gameObject().SetActive(missing > 0);
        t->text = LanguageController::FormatStringInt("WorldLock.MoreStars", missing);
    }
}

void WorldLockCoins::OnBuy() {
    // When the purchase is refused, the panel stays up under the shop, so the player can press buy
    // again afterwards.
    if (!LevelManager::BuyWorld(world)) {
        if (AudioManagerMenu* audio = AudioManagerMenu::instance()) audio->InvalidButton();
        if (CoinShopDialog* shop = coinShop.Get()) shop->OpenOutOfCoins();
        return;
    }
    if (AudioManagerMenu* audio = AudioManagerMenu::instance()) audio->SndCash();
    gameObject().SetActive(false);
    if (LevelButtonScript* first = firstLevel.Get()) first->RunUnlockAnimation();
}

void WorldLockCoins::RemapReferences(const ReferenceMap& map) {
    map.Remap(textPrice);
    map.Remap(textMoreStars);
    map.Remap(firstLevel);
    map.Remap(coinShop);
}

}  // namespace velmora
