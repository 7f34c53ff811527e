// The injected framework logger. Creating it silences the framework's console for the
// rest of the run; the log hook and the log file still receive every line.
#pragma once

#include <memory>

#include "framework/logging/i_debug_adapter.h"
#include "platform/di/deps.h"

namespace framework {

class KestoFrameworkSettings;

class DebugAdapter final : public IDebugAdapter {
  public:
    using Dependencies = platform::Deps<KestoFrameworkSettings>;
    using Interfaces = platform::TypeList<IDebugAdapter>;

    // Throws std::invalid_argument without the settings asset.
    explicit DebugAdapter(const std::shared_ptr<KestoFrameworkSettings>& settings);

    void Log(std::string_view tag, std::string_view message) override;
    void LogWarning(std::string_view tag, std::string_view message) override;
    void LogError(std::string_view tag, std::string_view message) override;
};

}  // namespace framework
