// Level files: any bytes are read without a crash, and records that are read write out
// and read back as the same records.
#include "FuzzTarget.h"

#include "game/progression/LevelConfig.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace velmora;
    auto levels = ReadLevelConfigs(fuzz::Text(data, size), "fuzz.json");
    if (!levels) return 0;
    auto again = ReadLevelConfigs(WriteLevelConfigs(*levels), "written.json");
    FUZZ_CHECK(again && *again == *levels);
    return 0;
}
