// A handle to one subscription: Dispose ends it (once; later calls do nothing).
// Dropping the handle does not end the subscription; keep it in a CompositeDisposable
// owned by the subscriber to end it with the subscriber.
#pragma once

#include <functional>
#include <utility>

#include "platform/core/i_disposable.h"

namespace platform {

class Subscription final : public IDisposable {
  public:
    Subscription() = default;
    explicit Subscription(std::function<void()> end) : end_(std::move(end)) {}
    Subscription(Subscription&& o) noexcept : end_(std::exchange(o.end_, nullptr)) {}
    Subscription& operator=(Subscription&& o) noexcept {
        if (this != &o)
            end_ = std::exchange(o.end_, nullptr);
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;

    void Dispose() override {
        if (auto end = std::exchange(end_, nullptr))
            end();
    }
    bool IsDisposed() const { return !end_; }

  private:
    std::function<void()> end_;
};

}  // namespace platform
