// Interface scripts (velmora-sim ui --input): any bytes are read without a crash, and a
// script that is read holds only presses and waits a run can play.
#include "FuzzTarget.h"

#include <cmath>
#include <string>

#include "game/ui/UiScript.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace velmora;
    std::string error;
    auto script = ParseUiScript(fuzz::Text(data, size), error);
    if (!script) {
        FUZZ_CHECK(!error.empty() && error.find('\n') == std::string::npos && error.size() < 400);
        return 0;
    }
    for (const UiAction& a : *script) {
        FUZZ_CHECK(a.seconds >= 0.0f && a.seconds <= MatchAction::MAX_WAIT_SECONDS);
        FUZZ_CHECK(std::isfinite(a.from.x) && std::isfinite(a.from.y) && std::isfinite(a.to.x) && std::isfinite(a.to.y));
        if (a.kind == UiAction::Kind::Click) FUZZ_CHECK(!a.target.empty());
    }
    return 0;
}
