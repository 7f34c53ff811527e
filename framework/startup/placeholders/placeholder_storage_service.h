// PLACEHOLDER for cloud key-value storage until the backend layer provides it: starts at once and
// stores nothing.
#pragma once

#include "framework/common/i_storage_provider.h"
#include "framework/common/i_storage_service_initializer.h"
#include "platform/async/tasks.h"
#include "platform/di/deps.h"

namespace framework {

class PlaceholderStorageService final : public IStorageProvider, public IStorageServiceInitializer {
  public:
    using Interfaces = platform::TypeList<IStorageProvider, IStorageServiceInitializer>;

    bool IsReady() const override { return isReady_; }
    platform::Task<void> InitAsync() override {
        isReady_ = true;
        return platform::Tasks::CompletedTask();
    }

  private:
    bool isReady_ = false;
};

}  // namespace framework
