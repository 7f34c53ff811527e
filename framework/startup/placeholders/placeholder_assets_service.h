// PLACEHOLDER for downloadable assets until the backend layer provides them: starts at once with no
// asset metadata.
#pragma once

#include "framework/contracts/i_assets_provider.h"
#include "framework/contracts/i_assets_service_initializer.h"
#include "framework/startup/placeholders/starts_at_once.h"
#include "platform/di/deps.h"

namespace framework {

class PlaceholderAssetsService final : public IAssetsProvider,
                                       public StartsAtOnce<IAssetsServiceInitializer> {
  public:
    using Interfaces = platform::TypeList<IAssetsProvider, IAssetsServiceInitializer>;
};

}  // namespace framework
