// Multicast callbacks: add, remove, has-subscribers; safe to change while raising.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace platform {

// Identifies one subscription of an Event; 0 is never handed out.
using EventToken = std::uint64_t;

template <class... Args>
class Event {
  public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    // A copy starts with no subscribers: subscriptions belong to one owner.
    Event(const Event&) {}
    Event& operator=(const Event&) { return *this; }
    // A moved-from Event is empty and still usable.
    Event(Event&& o) noexcept : state_(std::exchange(o.state_, std::make_shared<State>())) {}
    Event& operator=(Event&& o) noexcept {
        if (this != &o)
            state_ = std::exchange(o.state_, std::make_shared<State>());
        return *this;
    }

    EventToken Add(Handler handler) {
        EventToken token = ++state_->nextToken;
        state_->entries.push_back(
            Entry{token, std::make_shared<Handler>(std::move(handler)), true});
        return token;
    }
    // Removes the subscription; a removal during a raise takes effect at once (the
    // removed handler is not called later in the same raise).
    bool Remove(EventToken token) {
        for (auto& e : state_->entries) {
            if (e.token == token && e.live) {
                e.live = false;
                Compact(*state_);
                return true;
            }
        }
        return false;
    }
    void Clear() {
        for (auto& e : state_->entries)
            e.live = false;
        Compact(*state_);
    }
    bool HasSubscribers() const { return Count() > 0; }
    std::size_t Count() const {
        std::size_t n = 0;
        for (auto& e : state_->entries)
            n += e.live ? 1 : 0;
        return n;
    }
    // Calls every handler that was subscribed when the raise began, in order.
    // Handlers added during the raise are first called by the next raise. The
    // Event may be destroyed by one of its handlers.
    // A handler that throws ends the raise; the Event stays consistent.
    void Invoke(Args... args) {
        auto state = state_;
        std::size_t n = state->entries.size();
        RaiseGuard guard{*state};
        for (std::size_t i = 0; i < n; ++i) {
            if (!state->entries[i].live)
                continue;
            auto handler = state->entries[i].handler;
            (*handler)(args...);
        }
    }
    void operator()(Args... args) { Invoke(args...); }

  private:
    struct Entry {
        EventToken token;
        std::shared_ptr<Handler> handler;
        bool live;
    };
    struct State {
        std::vector<Entry> entries;
        EventToken nextToken = 0;
        int raising = 0;
    };
    struct RaiseGuard {
        State& s;
        explicit RaiseGuard(State& st) : s(st) { ++s.raising; }
        ~RaiseGuard() {
            --s.raising;
            Compact(s);
        }
    };
    static void Compact(State& s) {
        if (s.raising > 0)
            return;
        std::erase_if(s.entries, [](const Entry& e) { return !e.live; });
    }
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace platform
