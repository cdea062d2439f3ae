/*
 * Picks the data folder for a run, points the engine options at it and hands the store to the
 * caller. With --data-dir, a store that won't open is reported on stderr and the run still goes
 * ahead; only a failed temporary folder makes Open return false.
 */
#include "sim/SimPlayer.h"

#include <cstdio>

#include "engine/Log.h"
#include "game/common/TolvaneLogger.h"

namespace velmora::sim {

bool SimPlayer::Open(const CommandLine& args, EngineOptions& opts, bool freshStore) {
    if (auto d = args.Get("--data-dir")) {
        opts.dataDir = *d;
        TolvaneLogger::OpenLogFile(opts.dataDir);
        // The store's own error goes to the log file: stderr gets this one line.
        Log::SetStderr(false);
        PrefsStore::OpenResult opened = PrefsStore::OpenInDataDir(opts.dataDir);
        Log::SetStderr(true);
        if (!opened.ok()) std::fprintf(stderr, "velmora-sim: %s; playing with a fresh player\n", opened.error.c_str());
        if (!opened.movedAside.empty())
            std::fprintf(stderr, "velmora-sim: warning: the damaged store was moved aside to %s; starting empty\n",
                         opened.movedAside.c_str());
        store = std::move(opened.store);
    } else {
        // The folder was made when SimPlayer was constructed, so an empty path means that attempt
        // failed.
        if (fresh.path.empty()) {
            std::fprintf(stderr, "velmora-sim: can't make a temporary data folder\n");
            return false;
        }
        opts.dataDir = fresh.path;
        if (freshStore) store = PrefsStore::OpenInDataDir(opts.dataDir).store;
    }
    if (auto a = args.Get("--assets")) opts.assetsDir = *a;
    return true;
}

}  // namespace velmora::sim
