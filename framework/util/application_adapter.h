// IApplicationAdapter over the platform's application object and log.
#pragma once

#include "framework/contracts/i_application_adapter.h"

namespace framework {

class ApplicationAdapter final : public IApplicationAdapter {
  public:
    void Quit() override;
    void Quit(int exitCode) override;
    void OpenURL(const std::string& url) override;
    // The platform log has no stack traces; the handler receives an empty one.
    std::uint64_t AddLogMessageReceived(LogMessageHandler handler) override;
    void RemoveLogMessageReceived(std::uint64_t subscription) override;
};

}  // namespace framework
