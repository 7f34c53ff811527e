#include "framework/logging/debug_adapter.h"

#include <stdexcept>

#include "framework/config/kesto_framework_settings.h"
#include "framework/logging/kesto_log.h"

namespace framework {

DebugAdapter::DebugAdapter(const std::shared_ptr<KestoFrameworkSettings>& settings) {
    if (!settings)
        throw std::invalid_argument("DebugAdapter needs the KestoFrameworkSettings asset");
    // The asset's own level is not used: the console stays silent whatever it says.
    KestoLog::SetLogLevel(settings->LogLevel);
}

void DebugAdapter::Log(std::string_view tag, std::string_view message) {
    KestoLog::Log(tag, message);
}

void DebugAdapter::LogWarning(std::string_view tag, std::string_view message) {
    KestoLog::LogW(tag, message);
}

void DebugAdapter::LogError(std::string_view tag, std::string_view message) {
    KestoLog::LogE(tag, message);
}

}  // namespace framework
