// Base of settings assets that can be disposed. A run-time copy is owned by whoever holds
// it (the container), so disposing only ends the asset's own subscriptions.
#pragma once

namespace framework {

class DisposableSettingsAsset {
  public:
    virtual ~DisposableSettingsAsset() = default;
    virtual void Dispose() {}
};

}  // namespace framework
