/*
 * Forwards messages to the engine log at a fixed severity for each method and, when asked, points
 * that log at a file in the data folder, moving an oversized one aside first.
 */
#include "game/common/TolvaneLogger.h"

#include <system_error>

#include "engine/Log.h"

namespace velmora {

void TolvaneLogger::Log(std::string_view message) {
#ifndef NDEBUG
    velmora::Log::Write(LogLevel::Debug, message);
#else
    (void)message;
#endif
}

void TolvaneLogger::Warning(std::string_view message) { velmora::Log::Write(LogLevel::Warning, message); }
void TolvaneLogger::Error(std::string_view message) { velmora::Log::Write(LogLevel::Error, message); }

bool TolvaneLogger::OpenLogFile(const std::filesystem::path& dataDir) {
    // The error_code overloads report failure without throwing. When there is no log yet,
    // file_size fails and returns a huge value, so the size test also needs !ec, or the missing
    // file would count as oversized.
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    std::filesystem::path file = dataDir / "velmora.log";
    // One earlier log is kept beside the current one, so the file never grows without end.
    if (std::filesystem::file_size(file, ec) > MAX_LOG_BYTES && !ec)
        std::filesystem::rename(file, dataDir / "velmora.log.1", ec);
    if (!velmora::Log::SetFile(file.string())) {
        velmora::Log::Warning("Logger: can't open " + file.string() + "; logging to stderr only");
        return false;
    }
    return true;
}

}  // namespace velmora
