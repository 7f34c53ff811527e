// The general disposable contract: releases what an object holds (subscriptions,
// services at teardown). Dispose may be called more than once.
#pragma once

namespace platform {

class IDisposable {
  public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

}  // namespace platform
