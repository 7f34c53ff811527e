// Base of settings assets that can be disposed. Disposing destroys the asset instance:
// the run-time copy is marked destroyed, as the engine marks a destroyed object, while
// the memory stays with whoever still holds it (the container), so nothing dangles.
#pragma once

namespace framework {

class DisposableSettingsAsset {
  public:
    virtual ~DisposableSettingsAsset() = default;
    virtual void Dispose() { isDestroyed_ = true; }
    // Dispose has destroyed this instance; a subclass that overrides Dispose with its own
    // ending keeps the instance alive.
    bool IsDestroyed() const { return isDestroyed_; }

  private:
    bool isDestroyed_ = false;
};

}  // namespace framework
