// The start of a placeholder that has nothing to start: ready as soon as it is started.
//   class PlaceholderX final : public IXProvider, public StartsAtOnce<IXInitializer> {...};
#pragma once

#include "platform/async/tasks.h"

namespace framework {

template <class Initializer>
class StartsAtOnce : public Initializer {
  public:
    bool IsReady() const override { return isReady_; }
    platform::Task<void> InitAsync() override {
        isReady_ = true;
        return platform::Tasks::CompletedTask();
    }

  private:
    bool isReady_ = false;
};

}  // namespace framework
