/*
 * Keeps the pending world announcement in TolvanePrefs and saves on both set and reset, so a
 * restart neither loses nor repeats it; the level marker lives in memory only.
 */
#include "game/progression/MessageStore.h"

#include <algorithm>

#include "engine/Scene.h"
#include "game/common/TolvaneLogger.h"
#include "game/common/TolvanePrefs.h"

namespace velmora {

bool MessageStore::WasAnyLevelJustUnlocked(const std::vector<Level>& levels) const {
    return std::find(levels.begin(), levels.end(), justUnlockedLevel) != levels.end();
}

void MessageStore::SetWorldJustUnlockedMessage(int world) {
    TolvaneLogger::Log("SET MESSAGE " + std::to_string(world));
    TolvanePrefs::SetInt(KEY_WORLD_MESSAGE, world);
    TolvanePrefs::Save();
}

int MessageStore::GetWorldJustUnlockedMessage() { return TolvanePrefs::GetInt(KEY_WORLD_MESSAGE, -1); }

void MessageStore::ResetWorldJustUnlockedMessage() {
    TolvaneLogger::Log("RESET MESSAGE ");
    // Deleting the key brings back the -1 default; storing 0 would instead announce the first
    // world.
    TolvanePrefs::DeleteKey(KEY_WORLD_MESSAGE);
    TolvanePrefs::Save();
}

MessageStore& MessageStore::Ensure(Scene& scene) { return EnsurePersistent(scene, "MessageStore"); }

}  // namespace velmora
