// Play scripts (velmora-sim play --input, velmora --script): any bytes are read without a
// crash, and a script that is read holds only actions a match can play.
#include "FuzzTarget.h"

#include <cmath>
#include <string>

#include "game/match/ScriptedMatch.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace velmora;
    std::string error;
    auto script = ParseMatchScript(fuzz::Text(data, size), error);
    if (!script) {
        FUZZ_CHECK(!error.empty() && error.find('\n') == std::string::npos);
        return 0;
    }
    for (const MatchAction& a : script->actions) {
        FUZZ_CHECK(a.seconds >= 0.0f && a.seconds <= MatchAction::MAX_WAIT_SECONDS);
        FUZZ_CHECK(std::isfinite(a.dx) && std::isfinite(a.h) && std::isfinite(a.c));
        if (a.kind == MatchAction::Kind::Path) FUZZ_CHECK(a.path.size() >= 2 && a.screen.x > 0 && a.screen.y > 0);
    }
    return 0;
}
