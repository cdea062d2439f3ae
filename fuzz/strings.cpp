// Strings files: any bytes are read without a crash, and every text read formats with
// fewer, as many and more values than it has places for.
#include "FuzzTarget.h"

#include <string>
#include <vector>

#include "game/localization/LanguageController.h"
#include "game/localization/MyLocalization.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace velmora;
    MyLocalization& table = MyLocalization::instance();
    table.ParseText("fuzz.strings", fuzz::Text(data, size));
    std::vector<std::string> keys;
    for (const auto& [key, text] : table.strings) keys.push_back(key);
    for (const std::string& key : keys) {
        LanguageController::FormatStringInt(key, -7);
        LanguageController::FormatStringText(key, "%d");
        LanguageController::FormatStringText2(key, {});
        LanguageController::FormatStringText2(key, {"a", "%d0", "c"});
    }
    return 0;
}
