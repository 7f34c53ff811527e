// A framework service that a loading step starts: whether it is up, and its awaitable
// start. A start that fails is retried by the start-up runner.
#pragma once

#include "platform/async/task.h"

namespace framework {

class IKestoFrameworkInitializable {
  public:
    virtual ~IKestoFrameworkInitializable() = default;
    virtual bool IsReady() const = 0;
    virtual platform::Task<void> InitAsync() = 0;
};

}  // namespace framework
