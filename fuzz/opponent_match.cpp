// The stored opponent (the matchmaking record a two-player match reads): any bytes are
// read without a crash, a refusal says why on one line, and what is read can be worn.
#include "FuzzTarget.h"

#include <string>

#include "game/multiplayer/Match.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace velmora;
    std::string error;
    auto match = Match::Parse(fuzz::Text(data, size), error);
    if (!match) {
        FUZZ_CHECK(!error.empty() && error.find('\n') == std::string::npos);
        return 0;
    }
    const int shirt = match->avatar.shirtId();
    const int hat = static_cast<int>(match->avatar.hatId());
    FUZZ_CHECK(shirt >= 0 && shirt < GameDataCustomize::SHIRT_COUNT);
    FUZZ_CHECK(hat >= 0 && hat < GameDataCustomize::HAT_COUNT);
    return 0;
}
