// PLACEHOLDER for downloadable assets until the backend layer provides them: starts at once with no
// asset metadata.
#pragma once

#include "framework/common/i_assets_provider.h"
#include "framework/common/i_assets_service_initializer.h"
#include "platform/async/tasks.h"
#include "platform/di/deps.h"

namespace framework {

class PlaceholderAssetsService final : public IAssetsProvider, public IAssetsServiceInitializer {
  public:
    using Interfaces = platform::TypeList<IAssetsProvider, IAssetsServiceInitializer>;

    bool IsReady() const override { return isReady_; }
    platform::Task<void> InitAsync() override {
        isReady_ = true;
        return platform::Tasks::CompletedTask();
    }

  private:
    bool isReady_ = false;
};

}  // namespace framework
