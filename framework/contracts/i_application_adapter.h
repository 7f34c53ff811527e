// The application object as framework code may use it: quit, open a URL, follow the log.
#pragma once

#include <string>

#include "framework/logging/i_log_message_tracker.h"

namespace framework {

class IApplicationAdapter : public ILogMessageTracker {
  public:
    virtual void Quit() = 0;
    virtual void Quit(int exitCode) = 0;
    virtual void OpenURL(const std::string& url) = 0;
};

}  // namespace framework
