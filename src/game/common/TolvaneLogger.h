// TolvaneLogger: the game's log. Log() is written only in debug builds; Warning()
// and Error() always. Messages are plain texts starting with a subsystem prefix
// ("OSYNC ...", "WIND ..."). Lines go to stderr and to velmora.log in the data dir.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace velmora {

class TolvaneLogger {
public:
    static void Log(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);

    // Opens <dataDir>/velmora.log for appending (creating the folder). Returns false,
    // after a warning on stderr, when it can't; logging then goes to stderr only.
    static bool OpenLogFile(const std::filesystem::path& dataDir);
    // A log over this size is moved to velmora.log.1 (replacing the one before) when opened.
    static constexpr std::uintmax_t MAX_LOG_BYTES = 1024 * 1024;
};

}  // namespace velmora
