// One subscription to a Signal: disconnects when destroyed, or ends with the object it
// is bound to. Move-only, so a subscription always has exactly one owner.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>

namespace platform {

class Object;

namespace detail {
// What a Connection talks to; implemented by each signal's shared state.
class ISignalState {
  public:
    virtual void Disconnect(std::uint64_t id) = 0;
    virtual bool IsConnected(std::uint64_t id) const = 0;

  protected:
    ~ISignalState() = default;
};
}  // namespace detail

class [[nodiscard]] Connection {
  public:
    Connection() = default;
    Connection(std::weak_ptr<detail::ISignalState> state, std::uint64_t id)
        : state_(std::move(state)), id_(id) {}
    Connection(Connection&& o) noexcept
        : state_(std::move(o.state_)), id_(std::exchange(o.id_, 0)) {}
    Connection& operator=(Connection&& o) noexcept {
        if (this != &o) {
            Disconnect();
            state_ = std::move(o.state_);
            id_ = std::exchange(o.id_, 0);
        }
        return *this;
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { Disconnect(); }

    // Safe after the signal is gone and when called twice.
    void Disconnect() {
        if (id_ == 0)
            return;
        std::uint64_t id = std::exchange(id_, 0);
        if (auto s = state_.lock())
            s->Disconnect(id);
        state_.reset();
    }
    // False once disconnected, moved from, or when the signal is gone.
    bool IsConnected() const {
        if (id_ == 0)
            return false;
        auto s = state_.lock();
        return s && s->IsConnected(id_);
    }
    // Hands the subscription to `owner`: it ends when the owner is destroyed (or at
    // once when the owner is already gone). This Connection is empty afterwards.
    void BindTo(const Object& owner);

  private:
    std::weak_ptr<detail::ISignalState> state_;
    std::uint64_t id_ = 0;
};

}  // namespace platform
