/*
 * Range-checks the world number before indexing; a valid world whose key has no text also gives an
 * empty string, after the controller's warning.
 */
#include "game/localization/TextKeys.h"

#include "game/common/TolvaneLogger.h"
#include "game/localization/LanguageController.h"

namespace velmora {

std::string TextKeys::GetWorldName(int world) const {
    if (world < 0 || world >= static_cast<int>(worldNames.size())) {
        TolvaneLogger::Error("TextKeys - no name key for world " + std::to_string(world));
        return {};
    }
    return LanguageController::GetString(worldNames[world]).value_or("");
}

}  // namespace velmora
