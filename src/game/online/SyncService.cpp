#include "game/online/SyncService.h"

#include "game/common/TolvaneLogger.h"

namespace velmora {

void SyncService::RequestSync(bool immediate) {
    TolvaneLogger::Log("OSYNC : Requesting data sync");
    ++(immediate ? immediateSyncRequests : queuedSyncRequests);
}

void SyncService::RequestScoreSync() {
    TolvaneLogger::Log("OSYNC : Request score sync");
    // A score sync sends everything a queued one would have.
    queuedSyncRequests = 0;
    ++scoreSyncRequests;
}

std::vector<SyncService::Score> SyncService::GetRandom2(int, Level) const { return {}; }

}  // namespace velmora
