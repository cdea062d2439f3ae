// SyncService: the cloud login and data sync with the game server. Only the sync request
// the rest of the game makes is here so far; the login and the uploads behind it come
// with the online work.
#pragma once

#include "game/common/Singleton.h"

namespace velmora {

class SyncService : public Singleton<SyncService> {
public:
    SyncService() { isPersistant = true; }

    // Ask for a data sync: `immediate` uploads at once, otherwise it is queued so that a
    // burst of changes sends one upload.
    void RequestSync(bool immediate);

    // Requests taken so far, by kind.
    int immediateSyncRequests = 0;
    int queuedSyncRequests = 0;
};

}  // namespace velmora
