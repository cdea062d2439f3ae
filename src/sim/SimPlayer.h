// SimPlayer: whose data a sim command plays with: the store in --data-dir (what that player
// unlocked and owns plays its part, and the run is kept), or a fresh player in a temporary
// folder that goes when the command ends.
#pragma once

#include <memory>

#include "engine/CommandLine.h"
#include "engine/Engine.h"
#include "engine/PrefsStore.h"
#include "sim/FreshDataDir.h"

namespace velmora::sim {

struct SimPlayer {
    FreshDataDir fresh;
    std::unique_ptr<PrefsStore> store;  // null: the run plays in memory

    // Points `opts` at the player's folder and opens their store. A fresh player gets a store
    // in the temporary folder only when `freshStore` (a run that reads its own saves back).
    // False, after one line on stderr, when no temporary folder could be made.
    bool Open(const CommandLine& args, EngineOptions& opts, bool freshStore);
};

}  // namespace velmora::sim
