/*
 * Writes the configured version, in brackets with a leading v, when the credits open.
 */
#include "game/ui/CreditsScreen.h"

#include "engine/Text.h"
#include "game/progression/GConfig.h"

namespace velmora {

std::string CreditsScreen::VersionText() { return "[v" + GConfig::Get().version + "]"; }

void CreditsScreen::OnOpened() {
    if (Text* t = textVersion.Get()) t->text = VersionText();
}

}  // namespace velmora
