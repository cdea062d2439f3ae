// The flags of the `velmora` program:
//   velmora [--data-dir D] [--assets D] [--level W-L] [--seed S] [--lang xx] [--size WxH]
//           [--screenshot FILE.png --frames N [--script S.json] [--no-overlay]]
//           [--bench-frames N [--script S.json]]
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace velmora::app {

struct AppOptions {
    std::string dataDir;
    std::string assetsDir;
    std::string level;     // "W-L", empty: the start-up scene
    long long seed = 0;
    bool seedGiven = false;
    std::string language;  // two-letter code, empty: the saved or system choice
    int width = 540;
    int height = 960;
    std::string screenshot;  // write the last frame here and exit
    int frames = 0;          // with --screenshot
    std::string script;      // finger actions fed while the frames run
    bool noOverlay = false;  // a screenshot without the debug overlay (pictures for the README)
    int benchFrames = 0;     // print frame timings after this many frames and exit
    bool help = false;
    bool version = false;
};

// Fails with `error` set on an unknown flag, a missing value or a value out of range.
std::optional<AppOptions> ParseAppOptions(const std::vector<std::string>& args, std::string& error);

extern const char* const USAGE;

}  // namespace velmora::app
