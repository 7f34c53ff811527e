// A value that tells its subscribers when it changes. Setting an equal value notifies
// nobody, unless the setter forces it. A subscription is a Connection: it ends when
// dropped, and outlives the property safely.
//
//   ReactiveProperty<float> progress{0.0f};
//   const IReadOnlyReactiveProperty<float>& view = progress;  // hand out the view
//   disposables.Add(view.Subscribe([](float p) { ... }));
//   progress.SetValue(0.5f);
#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <utility>

#include "platform/core/signal.h"
#include "platform/reactive/i_read_only_reactive_property.h"

namespace platform {

template <class T>
class ReactiveProperty final : public IReadOnlyReactiveProperty<T> {
  public:
    ReactiveProperty() : state_(std::make_shared<State>()) {}
    explicit ReactiveProperty(T initial) : state_(std::make_shared<State>()) {
        state_->value = std::move(initial);
    }
    ReactiveProperty(const ReactiveProperty&) = delete;
    ReactiveProperty& operator=(const ReactiveProperty&) = delete;

    const T& Value() const override { return state_->value; }

    // Notifies only when the value differs (always for types without ==).
    void SetValue(T value) {
        if constexpr (std::equality_comparable<T>) {
            if (state_->value == value)
                return;
        }
        SetValueAndForceNotify(std::move(value));
    }
    // Notifies even when the value is equal to the current one.
    void SetValueAndForceNotify(T value) {
        state_->value = std::move(value);
        std::shared_ptr<State> keep = state_;  // a subscriber may destroy the property
        T sent = keep->value;                  // a subscriber may set it again
        keep->changed.Emit(sent);
    }

    Connection Subscribe(std::function<void(const T&)> onValue) const override {
        T now = state_->value;
        Connection c = SubscribeToChanges(onValue);
        onValue(now);
        return c;
    }
    Connection SubscribeToChanges(std::function<void(const T&)> onValue) const override {
        return state_->changed.GetSink().Connect(std::move(onValue));
    }
    bool HasObservers() const { return state_->changed.HasConnections(); }

  private:
    struct State {
        T value{};
        Signal<const T&> changed;
    };
    std::shared_ptr<State> state_;
};

}  // namespace platform
