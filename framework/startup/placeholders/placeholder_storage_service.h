// PLACEHOLDER for cloud key-value storage until the backend layer provides it: starts at once and
// stores nothing.
#pragma once

#include "framework/contracts/i_storage_provider.h"
#include "framework/contracts/i_storage_service_initializer.h"
#include "framework/startup/placeholders/starts_at_once.h"
#include "platform/di/deps.h"

namespace framework {

class PlaceholderStorageService final : public IStorageProvider,
                                        public StartsAtOnce<IStorageServiceInitializer> {
  public:
    using Interfaces = platform::TypeList<IStorageProvider, IStorageServiceInitializer>;
};

}  // namespace framework
