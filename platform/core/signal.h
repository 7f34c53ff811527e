// Signal<Args...>: an event its owner keeps private and raises; Sink<Args...>: the
// connect-only view the owner hands out. Each connection is a Connection that ends
// the subscription when it goes out of scope or when the object it is bound to dies.
//
// Changes during a raise (the one rule):
//   - a handler connected during a raise is first called by the next raise;
//   - a handler disconnected during a raise is never called again, not even later in
//     the same raise (its subscriber may already be gone); its storage is released
//     when the outermost raise ends, never under the handler being run.
// A handler may destroy the signal it is called from; the raise then ends after it.
// A handler that throws ends the raise; the signal stays consistent and usable.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/connection.h"

namespace platform {

template <class... Args>
class Sink;

template <class... Args>
class Signal {
  public:
    using Handler = std::function<void(Args...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;
    // Moving hands the subscribers over; the moved-from signal is empty and usable.
    Signal(Signal&& o) noexcept : state_(std::exchange(o.state_, std::make_shared<State>())) {}
    Signal& operator=(Signal&& o) noexcept {
        if (this != &o)
            state_ = std::exchange(o.state_, std::make_shared<State>());
        return *this;
    }

    Sink<Args...> GetSink() { return Sink<Args...>(*this); }

    // Calls every handler connected when the raise began, in connection order.
    void Emit(Args... args) {
        std::shared_ptr<State> keep = state_;  // a handler may destroy this signal
        RaiseScope scope(*keep);
        auto& entries = keep->entries;
        for (std::size_t i = 0, n = entries.size(); i < n; ++i) {
            if (entries[i].live)
                entries[i].handler(args...);
        }
    }

    bool HasConnections() const { return ConnectionCount() > 0; }
    std::size_t ConnectionCount() const {
        std::size_t n = 0;
        for (const Entry& e : state_->entries)
            n += e.live ? 1 : 0;
        return n;
    }
    // Ends every subscription; their Connections read disconnected.
    void DisconnectAll() {
        state_->added.clear();
        for (Entry& e : state_->entries)
            e.live = false;
        state_->Compact();
    }

  private:
    friend class Sink<Args...>;

    struct Entry {
        std::uint64_t id;
        Handler handler;
        bool live;
    };
    struct State final : detail::ISignalState {
        std::vector<Entry> entries;
        std::vector<Entry> added;  // connected during a raise
        std::uint64_t nextId = 0;
        int raising = 0;

        void Disconnect(std::uint64_t id) override {
            for (auto it = added.begin(); it != added.end(); ++it) {
                if (it->id == id) {
                    added.erase(it);
                    return;
                }
            }
            for (Entry& e : entries) {
                if (e.id == id) {
                    e.live = false;
                    break;
                }
            }
            Compact();
        }
        bool IsConnected(std::uint64_t id) const override {
            for (const Entry& e : entries)
                if (e.id == id)
                    return e.live;
            for (const Entry& e : added)
                if (e.id == id)
                    return true;
            return false;
        }
        void Compact() {
            if (raising > 0)
                return;
            std::erase_if(entries, [](const Entry& e) { return !e.live; });
            for (Entry& e : added)
                entries.push_back(std::move(e));
            added.clear();
        }
    };
    struct RaiseScope {
        State& s;
        explicit RaiseScope(State& st) : s(st) { ++s.raising; }
        ~RaiseScope() {
            --s.raising;
            s.Compact();
        }
        RaiseScope(const RaiseScope&) = delete;
        RaiseScope& operator=(const RaiseScope&) = delete;
    };

    Connection Connect(Handler handler) {
        State& s = *state_;
        std::uint64_t id = ++s.nextId;
        (s.raising > 0 ? s.added : s.entries).push_back(Entry{id, std::move(handler), true});
        return Connection(std::weak_ptr<detail::ISignalState>(state_), id);
    }

    std::shared_ptr<State> state_ = std::make_shared<State>();
};

// Connect-only access to a Signal, handed out by its owner. Cheap to copy; valid as
// long as the signal is.
template <class... Args>
class Sink {
  public:
    explicit Sink(Signal<Args...>& signal) : signal_(&signal) {}

    Connection Connect(typename Signal<Args...>::Handler handler) {
        return signal_->Connect(std::move(handler));
    }

  private:
    Signal<Args...>* signal_;
};

}  // namespace platform
