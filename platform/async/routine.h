// A frame-stepped routine hosted on a component, as the engine's coroutines are: it runs
// while its host lives and the host's object is active, and ends (its locals destroyed)
// with the host's destruction or deactivation. Disabling the component alone does not
// end it. Routines await the same waits as tasks, plus tasks, routine handles and other
// routines:
//
//   Routine Blink(Ref<Image> image) {
//       while (true) {
//           co_await Tasks::Delay(0.5);       // scaled seconds
//           co_await Tasks::NextFrame();      // one frame
//           Routine fade = FadeOut(image);    // a nested routine, ends with this one
//           co_await std::move(fade);
//       }
//   }
//   RoutineHandle h = Routines::Start(this, Blink(image));
#pragma once

#include <coroutine>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/async/frame_state.h"
#include "platform/core/component.h"
#include "platform/core/object.h"

namespace platform {

class Routine;
class RoutineHandle;

namespace detail {

struct RoutineState : FrameState {
    RoutineState() { hosted = true; }
    Ref<Component> host;
    std::string hostName;
    bool started = false;
    std::vector<std::shared_ptr<FrameState>> endWaiters;  // awaiting this routine's end

    bool CanResume() const override;
    const void* Host() const override { return rawHost; }
    const Component* rawHost = nullptr;
};

}  // namespace detail

class [[nodiscard]] Routine {
  public:
    class promise_type {
      public:
        promise_type();
        ~promise_type();
        promise_type(const promise_type&) = delete;
        promise_type& operator=(const promise_type&) = delete;

        Routine get_return_object() noexcept;
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_never final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;
        std::shared_ptr<detail::FrameState> Frame() const { return state_; }
        const std::shared_ptr<detail::RoutineState>& State() const { return state_; }

      private:
        std::shared_ptr<detail::RoutineState> state_;
    };

    Routine() = default;
    Routine(Routine&& o) noexcept : state_(std::move(o.state_)) {}
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();  // a routine never started is freed here

    bool IsValid() const { return state_ && state_->handle; }

    // Awaited inside another routine: runs as part of it, on the same host, and is
    // stopped with it.
    class NestedAwaiter;
    NestedAwaiter operator co_await() &&;

  private:
    friend class Routines;
    explicit Routine(std::shared_ptr<detail::RoutineState> s) : state_(std::move(s)) {}
    std::shared_ptr<detail::RoutineState> state_;  // until started
};

// Names a started routine: to stop it, ask whether it runs, or await its end.
class RoutineHandle {
  public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<detail::RoutineState> s) : state_(std::move(s)) {}

    bool IsRunning() const;
    void Stop() const;

    class Awaiter {
      public:
        explicit Awaiter(std::shared_ptr<detail::RoutineState> s) : state_(std::move(s)) {}
        bool await_ready() const noexcept { return !state_ || !state_->handle; }
        template <class P>
        void await_suspend(std::coroutine_handle<P> h) {
            state_->endWaiters.push_back(h.promise().Frame());
        }
        void await_resume() const noexcept {}

      private:
        std::shared_ptr<detail::RoutineState> state_;
    };
    // Waits until the routine ends, by finishing or by being stopped.
    Awaiter operator co_await() const { return Awaiter(state_.lock()); }

    bool operator==(const RoutineHandle& o) const {
        return !state_.owner_before(o.state_) && !o.state_.owner_before(state_);
    }

  private:
    std::weak_ptr<detail::RoutineState> state_;
};

class Routine::NestedAwaiter {
  public:
    explicit NestedAwaiter(Routine r) : routine_(std::move(r)) {}
    NestedAwaiter(NestedAwaiter&&) = default;
    ~NestedAwaiter();  // the parent ended first: the child goes with it

    bool await_ready() const noexcept { return !routine_.IsValid(); }
    template <class P>
    bool await_suspend(std::coroutine_handle<P> h) {
        static_assert(std::is_same_v<P, Routine::promise_type>,
                      "a routine can be awaited directly only inside another routine; "
                      "elsewhere start it with Routines::Start and await its handle");
        return Suspend(h.promise().State());
    }
    void await_resume() const noexcept {}

  private:
    bool Suspend(const std::shared_ptr<detail::RoutineState>& parent);
    Routine routine_;
    std::shared_ptr<detail::RoutineState> child_;
};

}  // namespace platform
