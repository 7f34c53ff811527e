// Per-frame observation of a value for an owner's lifetime: the callback hears the value
// at once, then after LateUpdate of every frame in which it changed; the observation ends
// when the owner is destroyed or its Connection is dropped or disconnected.
//
//   unlockWatch = ValueObservers::EveryValueChanged<bool>(
//       this, [this] { return IsUnlocked(); }, [this](const bool& on) { Show(on); });
#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/connection.h"
#include "platform/core/object.h"
#include "platform/core/world_service.h"

namespace platform {

class ValueObservers final : public WorldService {
  public:
    int PhaseOrder() const override { return service_order::kValueObservers; }
    // An empty Connection when the owner is already gone, a function is missing, or the
    // first callback destroyed the owner.
    template <class T>
    [[nodiscard]] static Connection EveryValueChanged(const Object* owner, std::function<T()> read,
                                                      std::function<void(const T&)> onChange);

    void OnLateTick() override;
    std::size_t Count() const { return entries_.size(); }

  private:
    // One observation; its Connection talks to it directly.
    struct Entry final : detail::ISignalState {
        ObjectId owner;
        std::function<void()> poll;  // reads, compares, calls back
        bool live = true;

        void Disconnect(std::uint64_t id) override;
        bool IsConnected(std::uint64_t id) const override;
    };
    static ValueObservers& Current();
    static bool OwnerAlive(const Object* owner);
    Connection Add(const Object* owner, std::function<void()> poll);

    std::vector<std::shared_ptr<Entry>> entries_;
};

template <class T>
Connection ValueObservers::EveryValueChanged(const Object* owner, std::function<T()> read,
                                             std::function<void(const T&)> onChange) {
    if (!OwnerAlive(owner) || !read || !onChange)
        return {};
    auto last = std::make_shared<T>(read());
    onChange(*last);
    if (!OwnerAlive(owner))
        return {};  // the callback destroyed it
    return Current().Add(owner, [last, read = std::move(read), onChange = std::move(onChange)] {
        T now = read();
        bool same = false;
        if constexpr (std::equality_comparable<T>)
            same = (now == *last);
        if (same)
            return;
        *last = now;
        onChange(*last);
    });
}

}  // namespace platform
