/*
 * Sends each message to the console, the log file, the capture list and the hooks, in that order.
 * The level filter and both console switches affect the console alone. All settings live in one
 * shared state, which is used without a lock.
 */
#include "platform/core/log.h"

#include <cstdio>
#include <mutex>

namespace platform {
namespace {

struct LogState {
    LogLevel filter = LogLevel::Info;
    bool console = true;
    Signal<const LogEntry&> message;
    std::FILE* file = nullptr;
    bool capturing = false;
    std::vector<LogEntry> captured;
    int depth = 0;
};

// Built on first use, so code that logs during static initialisation finds it ready.
LogState& S() {
    static LogState s;
    return s;
}

const char* LevelName(LogLevel l) {
    switch (l) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
        default:
            return "none";
    }
}

void Emit(LogLevel level, std::string_view message, bool console);

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
    Emit(level, message, true);
}
void Log::WriteQuiet(LogLevel level, std::string_view message) {
    Emit(level, message, false);
}

namespace {

void Emit(LogLevel level, std::string_view message, bool console) {
    auto& s = S();
    // None is a threshold, not a message level: as the filter it silences the console, and as a
    // level it drops the message.
    if (level == LogLevel::None)
        return;
    if (console && s.console && level >= s.filter) {
        // A string_view need not end in a null character, so the length is passed explicitly.
        std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(message.size()),
                     message.data());
    }
    if (s.file) {
        std::fprintf(s.file, "[%s] %.*s\n", LevelName(level), static_cast<int>(message.size()),
                     message.data());
        // Flushed per message, so lines already logged survive a crash of the process.
        std::fflush(s.file);
    }
    LogEntry entry{level, std::string(message)};
    if (s.capturing)
        s.captured.push_back(entry);
    // A hook that logs must not recurse without end.
    if (s.depth > 2)
        return;
    // Hooks run at depths 0, 1 and 2. A message logged from the third nested hook still reaches
    // the console, file and capture, but no hooks.
    ++s.depth;
    s.message.Emit(entry);
    --s.depth;
}

}  // namespace

void Log::SetFilter(LogLevel minimum) {
    S().filter = minimum;
}
LogLevel Log::Filter() {
    return S().filter;
}
void Log::SetConsoleEnabled(bool enabled) {
    S().console = enabled;
}

Sink<const LogEntry&> Log::OnMessage() {
    return S().message.GetSink();
}

bool Log::SetLogFile(const std::string& path) {
    auto& s = S();
    // The old file is closed first, so if opening the new one fails, no file is in use.
    if (s.file) {
        std::fclose(s.file);
        s.file = nullptr;
    }
    if (path.empty())
        return true;
    s.file = std::fopen(path.c_str(), "a");
    return s.file != nullptr;
}

// Starting drops earlier captures, while stopping keeps them for reading.
void Log::StartCapture() {
    S().capturing = true;
    S().captured.clear();
}
void Log::StopCapture() {
    S().capturing = false;
}
// Refers to the live list, which later messages and clearing change.
const std::vector<LogEntry>& Log::Captured() {
    return S().captured;
}
// Matches a substring at exactly this level, not at this level or above.
bool Log::CapturedContains(std::string_view text, LogLevel level) {
    for (auto& e : S().captured)
        if (e.level == level && e.message.find(text) != std::string::npos)
            return true;
    return false;
}
bool Log::CapturedContains(std::string_view text) {
    for (auto& e : S().captured)
        if (e.message.find(text) != std::string::npos)
            return true;
    return false;
}
void Log::ClearCaptured() {
    S().captured.clear();
}

void Log::Reset() {
    auto& s = S();
    s.filter = LogLevel::Info;
    s.console = true;
    // Drops every hook, whoever connected it.
    s.message.DisconnectAll();
    s.capturing = false;
    s.captured.clear();
    SetLogFile("");
}

}  // namespace platform
