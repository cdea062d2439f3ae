/*
 * Counts each share request and writes the level, score and context to the log; nothing else
 * happens.
 */
#include "game/services/ShareService.h"

#include "game/common/TolvaneLogger.h"

namespace velmora {

void ShareService::ShareScore(Level level, int highScore, std::string_view context) {
    ++sharesRequested;
    TolvaneLogger::Log("Share score " + level.ToString() + " " + std::to_string(highScore) + " " + std::string(context));
}

}  // namespace velmora
