// The platform's log sink: levelled messages, a console filter, hooks that see every
// message whatever the filter, an optional log file and capture for tests.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "platform/core/signal.h"

namespace platform {

// Debug sits below the default filter: it reaches hooks, the log file and capture,
// not the console.
enum class LogLevel { Debug = -1, Info = 0, Warning = 1, Error = 2, None = 3 };

struct LogEntry {
    LogLevel level;
    std::string message;
};

class Log {
  public:
    static void Debug(std::string_view message) { Write(LogLevel::Debug, message); }
    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }
    template <class... A>
    static void Debugf(fmt::format_string<A...> f, A&&... a) {
        Debug(fmt::format(f, std::forward<A>(a)...));
    }
    template <class... A>
    static void Infof(fmt::format_string<A...> f, A&&... a) {
        Info(fmt::format(f, std::forward<A>(a)...));
    }
    template <class... A>
    static void Warningf(fmt::format_string<A...> f, A&&... a) {
        Warning(fmt::format(f, std::forward<A>(a)...));
    }
    template <class... A>
    static void Errorf(fmt::format_string<A...> f, A&&... a) {
        Error(fmt::format(f, std::forward<A>(a)...));
    }
    static void Write(LogLevel level, std::string_view message);
    // Every sink but the console (hooks, the log file, capture): for loggers that keep
    // their own console switch.
    static void WriteQuiet(LogLevel level, std::string_view message);

    // Messages below the filter do not reach the console; hooks and the log file
    // receive every message.
    static void SetFilter(LogLevel minimum);
    static LogLevel Filter();
    static void SetConsoleEnabled(bool enabled);

    // Every message, at every level, whatever the console shows.
    static Sink<const LogEntry&> OnMessage();

    // Appends every message, one a line, to the file (empty path closes it).
    static bool SetLogFile(const std::string& path);

    // Test support: keep every message in memory.
    static void StartCapture();
    static void StopCapture();
    static const std::vector<LogEntry>& Captured();
    static bool CapturedContains(std::string_view text, LogLevel level);
    static bool CapturedContains(std::string_view text);
    static void ClearCaptured();

    // Back to the start-up state (filter Info, console on, no hooks, no file).
    static void Reset();
};

}  // namespace platform
