/*
 * Logs each sync request and counts it under its kind; nothing is sent.
 */
#include "game/online/SyncService.h"

#include "game/common/TolvaneLogger.h"

namespace velmora {

void SyncService::RequestSync(bool immediate) {
    TolvaneLogger::Log("OSYNC : Requesting data sync");
    ++(immediate ? immediateSyncRequests : queuedSyncRequests);
}

}  // namespace velmora
