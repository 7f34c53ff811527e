// Subscription to every message of the platform log (message, stack trace, type).
#pragma once

#include <string_view>

#include "platform/core/log.h"
#include "platform/core/signal.h"

namespace framework {

class ILogMessageTracker {
  public:
    using LogMessageSink = platform::Sink<std::string_view /*message*/,
                                          std::string_view /*stackTrace*/, platform::LogLevel>;

    virtual ~ILogMessageTracker() = default;
    virtual LogMessageSink LogMessageReceived() = 0;
};

}  // namespace framework
