// The reading side of a cancellation: asks whether cancellation was requested and runs
// callbacks when it is. The default token is the empty token, which never cancels.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace platform {

namespace detail {
struct CancelState;
}

// Keeps a callback registered on a token; unregisters it when disposed or destroyed.
class [[nodiscard]] CancellationRegistration {
  public:
    CancellationRegistration() = default;
    CancellationRegistration(std::weak_ptr<detail::CancelState> state, std::uint64_t id)
        : state_(std::move(state)), id_(id) {}
    CancellationRegistration(CancellationRegistration&& o) noexcept
        : state_(std::move(o.state_)), id_(std::exchange(o.id_, 0)) {}
    CancellationRegistration& operator=(CancellationRegistration&& o) noexcept {
        if (this != &o) {
            Dispose();
            state_ = std::move(o.state_);
            id_ = std::exchange(o.id_, 0);
        }
        return *this;
    }
    CancellationRegistration(const CancellationRegistration&) = delete;
    CancellationRegistration& operator=(const CancellationRegistration&) = delete;
    ~CancellationRegistration() { Dispose(); }

    void Dispose();

  private:
    std::weak_ptr<detail::CancelState> state_;
    std::uint64_t id_ = 0;
};

class CancellationToken {
  public:
    CancellationToken() = default;
    explicit CancellationToken(std::shared_ptr<detail::CancelState> state)
        : state_(std::move(state)) {}

    static CancellationToken None() { return {}; }

    bool IsCancellationRequested() const;
    // False for the empty token and for a disposed source that was never cancelled.
    bool CanBeCanceled() const;
    void ThrowIfCancellationRequested() const;
    // Runs the callback when cancellation is requested (at once when it already was).
    CancellationRegistration Register(std::function<void()> callback) const;

    bool operator==(const CancellationToken& o) const { return state_ == o.state_; }
    const std::shared_ptr<detail::CancelState>& State() const { return state_; }

  private:
    std::shared_ptr<detail::CancelState> state_;
};

namespace detail {

struct CancelState {
    bool canceled = false;
    bool disposed = false;
    std::uint64_t nextId = 0;
    std::uint64_t timerSerial = 0;  // a newer cancel-after replaces the older one
    std::vector<std::pair<std::uint64_t, std::function<void()>>> callbacks;
    std::vector<CancellationRegistration> parentLinks;  // a linked source's parents

    // Marks it cancelled and runs the callbacks in registration order.
    void Cancel();
};

}  // namespace detail
}  // namespace platform
