// Typed signals between the parts of a scene or of the application. A signal is a type
// (a struct per signal); it must be declared before it is subscribed to or fired.
// Firing is synchronous and calls the subscribers in subscription order; a subscriber
// that unsubscribes or subscribes during a fire takes effect after it. A subscription
// made for an owner ends when the owner is destroyed.
//
//   bus.DeclareSignal<ScoreChangedSignal>();
//   auto id = bus.Subscribe<ScoreChangedSignal>([](const ScoreChangedSignal& s) { ... });
//   bus.Fire(ScoreChangedSignal{false, 10, 1, 0.5f, false});
//   bus.Unsubscribe<ScoreChangedSignal>(id);
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/object.h"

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

    // handler takes const S& or nothing.
    template <class S, class F>
    SignalSubscription Subscribe(F handler) {
        return Add(typeid(S), Wrap<S>(std::move(handler)), nullptr);
    }
    template <class S, class F>
    SignalSubscription Subscribe(const Object* owner, F handler) {
        return Add(typeid(S), Wrap<S>(std::move(handler)), owner);
    }
    template <class S>
    bool Unsubscribe(SignalSubscription id) {
        return Remove(typeid(S), id);
    }
    template <class S>
    bool IsSubscribed(SignalSubscription id) const {
        return Has(typeid(S), id);
    }
    template <class S>
    std::size_t SubscriberCount() const {
        return Count(typeid(S));
    }

    // Throws UndeclaredSignalException for an undeclared signal.
    template <class S>
    void Fire(const S& signal = S{}) {
        Raise(typeid(S), &signal, true);
    }
    // Does nothing for an undeclared signal.
    template <class S>
    bool TryFire(const S& signal = S{}) {
        return Raise(typeid(S), &signal, false);
    }

  private:
    using Handler = std::function<void(const void*)>;
    struct Subscriber {
        SignalSubscription id;
        Handler handler;
        ObjectId owner;  // {}: no owner
        bool live = true;
    };
    struct Declared {
        std::vector<std::shared_ptr<Subscriber>> subscribers;
    };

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

    SignalSubscription Add(std::type_index type, Handler handler, const Object* owner);
    bool Remove(std::type_index type, SignalSubscription id);
    bool Has(std::type_index type, SignalSubscription id) const;
    std::size_t Count(std::type_index type) const;
    bool Raise(std::type_index type, const void* signal, bool required);
    Declared& DeclaredOrThrow(std::type_index type, const char* what);

    std::unordered_map<std::type_index, Declared> signals_;
    SignalSubscription nextId_ = 0;
};

}  // namespace platform
