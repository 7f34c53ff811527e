// Typed signals between the parts of a scene or of the application. A signal is a type
// (a struct per signal); it must be declared before it is subscribed to or fired.
// Firing is synchronous and calls the subscribers in subscription order, under the rule
// of platform::Signal for changes made during a fire (see signal.h). A subscription is a
// Connection; one made for an owner ends with the owner instead.
//
//   bus.DeclareSignal<ScoreChangedSignal>();
//   Connection c = bus.Subscribe<ScoreChangedSignal>([](const ScoreChangedSignal& s) { ... });
//   bus.Subscribe<ScoreChangedSignal>(this, [this] { ... });  // ends with this object
//   bus.Fire(ScoreChangedSignal{false, 10, 1, 0.5f, false});
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>

#include "platform/core/connection.h"
#include "platform/core/object.h"
#include "platform/core/signal.h"

namespace platform {

using SignalSubscription = std::uint64_t;  // 0 is never handed out

// Firing or subscribing to a signal that was never declared.
class UndeclaredSignalException : public std::logic_error {
  public:
    explicit UndeclaredSignalException(const std::string& message) : std::logic_error(message) {}
};

class SignalBus {
  public:
    // A second declaration of the same signal does nothing.
    template <class S>
    void DeclareSignal() {
        signals_.try_emplace(std::type_index(typeid(S)));
    }
    template <class S>
    bool IsDeclared() const {
        return signals_.count(std::type_index(typeid(S))) > 0;
    }

    // handler takes const S& or nothing. Throws UndeclaredSignalException for an
    // undeclared signal.
    template <class S, class F>
    Connection Subscribe(F handler) {
        return DeclaredOrThrow(typeid(S), "Subscribing to")
            .GetSink()
            .Connect(Wrap<S>(std::move(handler)));
    }
    // Ends with owner: it is not called once the owner is destroyed.
    template <class S, class F>
    void Subscribe(const Object* owner, F handler) {
        SubscribeFor(typeid(S), Wrap<S>(std::move(handler)), owner);
    }
    template <class S>
    std::size_t SubscriberCount() const {
        auto it = signals_.find(std::type_index(typeid(S)));
        return it == signals_.end() ? 0 : it->second.ConnectionCount();
    }

    // Throws UndeclaredSignalException for an undeclared signal.
    template <class S>
    void Fire(const S& signal = S{}) {
        DeclaredOrThrow(typeid(S), "Firing").Emit(&signal);
    }
    // Does nothing for an undeclared signal.
    template <class S>
    bool TryFire(const S& signal = S{}) {
        auto it = signals_.find(std::type_index(typeid(S)));
        if (it == signals_.end())
            return false;
        it->second.Emit(&signal);
        return true;
    }

  private:
    using Handler = std::function<void(const void*)>;

    template <class S, class F>
    static Handler Wrap(F handler) {
        if constexpr (std::is_invocable_v<F&, const S&>) {
            return
                [h = std::move(handler)](const void* s) mutable { h(*static_cast<const S*>(s)); };
        } else {
            static_assert(std::is_invocable_v<F&>, "a signal handler takes const S& or nothing");
            return [h = std::move(handler)](const void*) mutable { h(); };
        }
    }

    void SubscribeFor(std::type_index type, Handler handler, const Object* owner);
    Signal<const void*>& DeclaredOrThrow(std::type_index type, const char* what);

    // Node-based, so a signal stays put while others are declared during a fire.
    std::unordered_map<std::type_index, Signal<const void*>> signals_;
};

}  // namespace platform
