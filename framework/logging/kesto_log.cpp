/*
 * Passes each Log, LogW or LogE call through Emit, which raises the hook, formats the line and
 * picks the console or the quiet write by the stored level. Level and hook are function-local
 * statics shared by all callers. A changed level therefore outlives the caller that set it, until
 * Reset or another setter runs.
 */
#include "framework/logging/kesto_log.h"

#include "platform/core/log.h"

namespace framework {
namespace {

platform::Signal<std::string_view, std::string_view>& LogSignal() {
    static platform::Signal<std::string_view, std::string_view> signal;
    return signal;
}

KestoLogLevel& Level() {
    static KestoLogLevel level = KestoLogLevel::ERROR;
    return level;
}

// Console rule per call: plain lines need DEBUG, warnings WARNING or DEBUG, errors any
// level but NONE.
void Emit(platform::LogLevel channel, int minimumLevel, std::string_view tag,
          std::string_view message) {
    LogSignal().Emit(tag, message);
    std::string line = KestoLog::Format(tag, message);
    // At WARNING (1) a LogW line, minimum 1, passes and a Log line, minimum 2, goes quiet; NONE
    // (-1) is below even the 0 of errors.
    if (static_cast<int>(Level()) >= minimumLevel) {
        platform::Log::Write(channel, line);
    } else {
        platform::Log::WriteQuiet(channel, line);
    }
}

}  // namespace

platform::Sink<std::string_view, std::string_view> KestoLog::OnLog() {
    return LogSignal().GetSink();
}

void KestoLog::Log(std::string_view tag, std::string_view message) {
    Emit(platform::LogLevel::Info, 2, tag, message);
}

void KestoLog::LogW(std::string_view tag, std::string_view message) {
    Emit(platform::LogLevel::Warning, 1, tag, message);
}

void KestoLog::LogE(std::string_view tag, std::string_view message) {
    Emit(platform::LogLevel::Error, 0, tag, message);
}

std::string KestoLog::Format(std::string_view tag, std::string_view message) {
    return fmt::format("[{}/{}]: {}", TAG, tag, message);
}

void KestoLog::SetLogLevel(KestoLogLevel) {
    Level() = KestoLogLevel::NONE;
}
KestoLogLevel KestoLog::LogLevel() {
    return Level();
}

void KestoLog::Reset() {
    Level() = KestoLogLevel::ERROR;
    // Drops every subscriber, so code that still needs the hook must connect again.
    LogSignal().DisconnectAll();
}

void KestoLog::ForceLogLevelForTests(KestoLogLevel level) {
    Level() = level;
}

}  // namespace framework
