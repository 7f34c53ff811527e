// The framework's one static logger: tagged lines at three levels, a public hook that
// receives every call, and one console level. Every line also reaches the platform log's
// other sinks (log file, capture), so a quiet console loses nothing from --log-file.
#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include <fmt/format.h>

#include "framework/logging/kesto_log_level.h"
#include "platform/core/signal.h"

namespace framework {

class KestoLog {
  public:
    // The framework prefix of every console line.
    static constexpr std::string_view TAG = "Kesto";

    // Raised first by every Log, LogW and LogE, whatever the console level, with the tag
    // and the unformatted message.
    static platform::Sink<std::string_view /*tag*/, std::string_view /*message*/> OnLog();

    static void Log(std::string_view tag, std::string_view message);
    static void LogW(std::string_view tag, std::string_view message);
    static void LogE(std::string_view tag, std::string_view message);

    // Any other message is logged by its text form.
    template <class M>
    requires(!std::is_convertible_v<const M&, std::string_view>) static void Log(
        std::string_view tag, const M& message) {
        Log(tag, std::string_view(TextOf(message)));
    }
    template <class M>
    requires(!std::is_convertible_v<const M&, std::string_view>) static void LogW(
        std::string_view tag, const M& message) {
        LogW(tag, std::string_view(TextOf(message)));
    }
    template <class M>
    requires(!std::is_convertible_v<const M&, std::string_view>) static void LogE(
        std::string_view tag, const M& message) {
        LogE(tag, std::string_view(TextOf(message)));
    }

    // "[Kesto/<tag>]: <message>".
    static std::string Format(std::string_view tag, std::string_view message);

    // The console stays silent once the framework starts: whatever level is asked for,
    // NONE is stored.
    static void SetLogLevel(KestoLogLevel level);
    static KestoLogLevel LogLevel();

    // Test support: start-up state (ERROR, no subscriber), and a level set as given.
    static void Reset();
    static void ForceLogLevelForTests(KestoLogLevel level);

  private:
    template <class M>
    static std::string TextOf(const M& message) {
        if constexpr (std::is_base_of_v<std::exception, M>) {
            return message.what();
        } else {
            return fmt::format("{}", message);
        }
    }
};

}  // namespace framework
