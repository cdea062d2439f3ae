/*
 * Shows one level's name, high score and stars before play. Show stores the level before it calls
 * Refresh, because Refresh reads only that field; this also lets a language change rebuild the
 * texts without a new call to Show.
 */
#include "game/ui/PrematchDialog.h"

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "game/localization/LanguageController.h"
#include "game/progression/LevelManager.h"

namespace velmora {

void PrematchDialog::Start() { Listen(LanguageController::OnChangeLanguage, this, &PrematchDialog::Refresh); }

void PrematchDialog::Show(Level shown) {
    level = shown;
    Refresh();
    Open();
}

void PrematchDialog::Refresh() {
    if (Text* t = textLevel.Get()) t->text = LanguageController::FormatStringText("Prematch.Level", level.ToString());
    int highScore = LevelManager::GetHighScore(level);
    if (Text* t = textHighScore.Get()) t->text = std::to_string(highScore);
    // Special levels show no stars, and their star count is not looked up.
    int earned = level.IsSpecial() ? 0 : LevelManager::GetLevelStars(level);
    // With 2 earned, stars 0 and 1 are shown and star 2 is hidden.
    for (int i = 0; i < 3; ++i)
        if (GameObject* s = stars[i].Get()) s->SetActive(earned > i);
    // Sharing needs the phone's share sheet, which this build does not have.
    if (GameObject* share = shareButton.Get()) share->SetActive(false);
}

void PrematchDialog::RemapReferences(const ReferenceMap& map) {
    DialogHandler::RemapReferences(map);
    map.Remap(textLevel);
    map.Remap(textHighScore);
    for (auto& s : stars) map.Remap(s);
    map.Remap(shareButton);
    map.Remap(playButton);
}

}  // namespace velmora
