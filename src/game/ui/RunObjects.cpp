/*
 * Creates the run-long components on demand. Ensure may be called from each scene: the links are
 * read on the first call only, and the language controller is left alone once it exists.
 */
#include "game/ui/RunObjects.h"

#include "engine/Engine.h"
#include "game/localization/LanguageController.h"
#include "game/localization/MyLocalization.h"
#include "game/online/SyncService.h"
#include "game/progression/EnergyManager.h"
#include "game/progression/GConfig.h"
#include "game/progression/LevelManager.h"
#include "game/progression/MessageStore.h"
#include "game/services/ExternalLinks.h"
#include "game/services/VideoAds.h"
#include "game/ui/MenuPictures.h"
#include "game/uikit/DialogStack.h"

namespace velmora {

void RunObjects::Ensure(Scene& scene) {
    MenuPictures::Register();
    // The links are settings of the install: read once per run.
    static bool linksRead = false;
    // The flag is static, so it is shared by all scenes and later calls skip the load.
    if (!linksRead) {
        ExternalLinks::Load(scene.engine().resources());
        linksRead = true;
    }
    GConfig::Ensure(scene);
    EnsureLanguage(scene);
    LevelManager::Ensure(scene);
    EnergyManager::Ensure(scene);
    MessageStore::Ensure(scene);
    DialogStack::Ensure(scene);
    VideoAds::EnsurePersistent(scene, "VideoAds");
    SyncService::EnsurePersistent(scene, "SyncService");
}

void RunObjects::EnsureLanguage(Scene& scene) {
    // An existing controller ends the call here, so the override is applied only when the
    // controller is first made and a later scene does not reset a language chosen since.
    if (LanguageController::instance()) return;
    LanguageController::EnsurePersistent(scene, "LanguageController");
    if (!languageOverride.empty()) MyLocalization::instance().SetLanguage(languageOverride);
}

}  // namespace velmora
