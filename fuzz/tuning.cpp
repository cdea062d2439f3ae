// The tuning file: any bytes are read without a crash; a file that is read keeps the
// promises the game relies on.
#include "FuzzTarget.h"

#include "game/progression/GConfig.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace velmora;
    auto c = ReadGConfig(fuzz::Text(data, size), "fuzz.json");
    if (!c) return 0;
    FUZZ_CHECK(c->mysteryBoxCoinsRewardMin <= c->mysteryBoxCoinsRewardMax);
    FUZZ_CHECK(c->shirts.size() == GConfigData::SHIRT_COUNT);
    for (int id = -1; id <= GConfigData::SHIRT_COUNT; ++id) c->GetShirtTexturePath(id);
    for (int t = 0; t <= 6; ++t) c->GetBoostPrice(static_cast<BoostType>(t), t - 1);
    return 0;
}
