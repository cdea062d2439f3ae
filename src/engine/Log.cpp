/*
 * Sends each log line to stderr, an optional file and the registered sinks, in that order. The
 * targets sit in one process-wide state built on first use. A capture is itself a sink, registered
 * for as long as its object lives.
 */
#include "engine/Log.h"

#include <cstdio>
#include <cstdlib>
#include <map>

namespace velmora {
namespace {

struct LogState {
    FILE* file = nullptr;
    bool toStderr = true;
    // Debug lines (written by Debug builds only) go to the file and the sinks; on stderr
    // they would bury the one line a program's error is, so they show there only on asking.
    bool debugToStderr = std::getenv("VELMORA_LOG_DEBUG") != nullptr;
    std::map<int, Log::Sink> sinks;
    int nextId = 1;
    ~LogState() {
        if (file) std::fclose(file);
    }
};

LogState& State() {
    static LogState s;
    return s;
}

const char* LevelTag(LogLevel l) {
    switch (l) {
        case LogLevel::Debug: return "[D] ";
        case LogLevel::Info: return "[I] ";
        case LogLevel::Warning: return "[W] ";
        case LogLevel::Error: return "[E] ";
    }
    return "";
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
    auto& s = State();
    if (s.toStderr && (level != LogLevel::Debug || s.debugToStderr)) {
        std::fprintf(stderr, "%s%.*s\n", LevelTag(level), static_cast<int>(message.size()), message.data());
    }
    if (s.file) {
        std::fprintf(s.file, "%s%.*s\n", LevelTag(level), static_cast<int>(message.size()), message.data());
        // Flushed line by line, so the last message is not lost in the buffer if the program then
        // crashes.
        std::fflush(s.file);
    }
    // Sinks run in id order. A sink must not remove itself here, as that would erase the map node
    // the loop stands on.
    for (auto& [id, sink] : s.sinks) sink(level, message);
}

bool Log::SetFile(const std::string& path) {
    auto& s = State();
    // The old file closes first, so a failed open leaves no file target.
    if (s.file) std::fclose(s.file);
    s.file = nullptr;
    if (path.empty()) return true;
    s.file = std::fopen(path.c_str(), "a");
    return s.file != nullptr;
}

void Log::SetStderr(bool on) { State().toStderr = on; }

int Log::AddSink(Sink sink) {
    auto& s = State();
    int id = s.nextId++;
    s.sinks.emplace(id, std::move(sink));
    return id;
}

void Log::RemoveSink(int id) { State().sinks.erase(id); }

// The sink holds `this`, so the destructor must remove it before the object goes.
LogCapture::LogCapture()
    : id_(Log::AddSink([this](LogLevel, std::string_view m) { lines_.emplace_back(m); })) {}
LogCapture::~LogCapture() { Log::RemoveSink(id_); }

bool LogCapture::Contains(std::string_view text) const { return Count(text) > 0; }
size_t LogCapture::Count(std::string_view text) const {
    size_t n = 0;
    // Counts lines, not occurrences: "a a" adds one for "a". An empty text matches every line.
    for (const auto& l : lines_) n += l.find(text) != std::string::npos ? 1 : 0;
    return n;
}

}  // namespace velmora
