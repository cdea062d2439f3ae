// The engine's log: one sink for the process (stderr by default). Programs add a
// file; tests capture lines to check the messages a player or developer would see.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

enum class LogLevel { Debug, Info, Warning, Error };

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Write(LogLevel level, std::string_view message);
    static void Info(std::string_view m) { Write(LogLevel::Info, m); }
    static void Warning(std::string_view m) { Write(LogLevel::Warning, m); }
    static void Error(std::string_view m) { Write(LogLevel::Error, m); }

    // Also append every line to this file (empty path: stop). Returns false if it can't be opened.
    static bool SetFile(const std::string& path);
    // Echo to stderr (on by default; programs that print JSON on stdout keep it on, it is stderr).
    static void SetStderr(bool on);
    // Extra sinks, e.g. a test capture. Returns an id for RemoveSink.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);
};

// Collects log lines while alive; for tests.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& lines() const { return lines_; }
    bool Contains(std::string_view text) const;
    size_t Count(std::string_view text) const;
    void Clear() { lines_.clear(); }

private:
    std::vector<std::string> lines_;
    int id_;
};

}  // namespace velmora
