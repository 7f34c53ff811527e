// IApplicationAdapter over the platform's application object and log.
#pragma once

#include "framework/contracts/i_application_adapter.h"
#include "platform/core/connection.h"
#include "platform/core/signal.h"

namespace framework {

class ApplicationAdapter final : public IApplicationAdapter {
  public:
    void Quit() override;
    void Quit(int exitCode) override;
    void OpenURL(const std::string& url) override;
    // The platform log has no stack traces; the handler receives an empty one.
    ApplicationAdapter();
    LogMessageSink LogMessageReceived() override { return logMessageReceived_.GetSink(); }

  private:
    platform::Signal<std::string_view, std::string_view, platform::LogLevel> logMessageReceived_;
    platform::Connection platformLog_;
};

}  // namespace framework
