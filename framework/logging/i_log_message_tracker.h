// Subscription to every message of the platform log (message, stack trace, type).
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "platform/core/log.h"

namespace framework {

class ILogMessageTracker {
  public:
    using LogMessageHandler = std::function<void(
        std::string_view message, std::string_view stackTrace, platform::LogLevel type)>;

    virtual ~ILogMessageTracker() = default;
    virtual std::uint64_t AddLogMessageReceived(LogMessageHandler handler) = 0;
    virtual void RemoveLogMessageReceived(std::uint64_t subscription) = 0;
};

}  // namespace framework
