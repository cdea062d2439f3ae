// SyncService: the cloud login and data sync with the game server. Only the sync request
// the rest of the game makes is here so far; the login and the uploads behind it come
// with the online work.
#pragma once

#include <string>
#include <vector>

#include "engine/Event.h"
#include "game/common/Level.h"
#include "game/common/Singleton.h"

namespace velmora {

class SyncService : public Singleton<SyncService> {
public:
    SyncService() { isPersistant = true; }

    // Ask for a data sync: `immediate` uploads at once, otherwise it is queued so that a
    // burst of changes sends one upload.
    void RequestSync(bool immediate);
    // Upload now, scores included (after a match's rewards and after double coins).
    void RequestScoreSync();

    // A friend's result on a level, as friends' progress reports it.
    struct Score {
        std::string fbid;
        std::string name;
        int score = 0;
    };
    // Up to two friends' scores on `level` near `myscore`; none until friends' progress is read.
    std::vector<Score> GetRandom2(int myscore, Level level) const;
    // Raised after every refresh of friends' progress.
    static inline Event<> OnScoreSyncComplete;

    // Requests taken so far, by kind.
    int immediateSyncRequests = 0;
    int queuedSyncRequests = 0;
    int scoreSyncRequests = 0;
};

}  // namespace velmora
