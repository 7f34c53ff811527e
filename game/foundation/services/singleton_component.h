// Base of a scene component of which one instance lives at a time, found or created on
// first use. A second instance that comes alive destroys itself. The per-type state
// belongs to the current world.
//
//   class ApplicationTracker final : public SingletonComponent<ApplicationTracker> {
//   protected:
//       void Init() override { ... }
//   };
#pragma once

#include <mutex>

#include <fmt/format.h>

#include "game/foundation/services/type_names.h"
#include "game/foundation/services/world_static.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/core/objects.h"

namespace game {

template <class T>
class SingletonComponent : public platform::Component {
  public:
    // The single instance: the live one, else the first active T of the loaded scenes
    // (started if it was not), else a new object "<T> (Singleton)". Empty once T is
    // shutting down.
    static platform::Ref<T> Instance() {
        State& s = Statics();
        if (s.isShuttingDown) {
            platform::Log::Info(
                fmt::format("[Singleton] Instance '{}' already destroyed. Returning null.",
                            TypeNames::Full<T>()));
            return {};
        }
        std::lock_guard<std::recursive_mutex> guard(Lock());
        if (!s.instance) {
            T* found = platform::FindObjectOfType<T>();
            if (!found) {
                platform::GameObject* go =
                    platform::GameObject::Create(TypeNames::Short<T>() + " (Singleton)");
                found = go->AddComponent<T>();  // its creation hook registers and starts it
            }
            // The component may not have come alive yet (an object under construction).
            if (!s.instance)
                s.instance = found;
            if (!s.isInitialized && s.instance) {
                s.isInitialized = true;
                static_cast<SingletonComponent<T>*>(s.instance.Get())->Init();
            }
        }
        return s.instance;
    }

    // Instance(); with keepAcrossScenes its object first survives scene loads.
    static platform::Ref<T> Instantiate(bool keepAcrossScenes) {
        platform::Ref<T> instance = Instance();
        if (keepAcrossScenes && instance)
            platform::DontDestroyOnLoad(instance->gameObject());
        return instance;
    }

    static bool IsInitialized() { return Statics().isInitialized; }
    static bool IsShuttingDown() { return Statics().isShuttingDown; }
    static bool HasInstance() {
        State& s = Statics();
        return s.instance && !s.isShuttingDown;
    }

    // No instance, not initialised, not shutting down: the state of a fresh start.
    static void ResetStatics() { WorldStatic<State>::Reset(); }

  protected:
    // The creation hook.
    void Awake() final {
        State& s = Statics();
        if (!s.instance) {
            s.instance = static_cast<T*>(this);
        } else if (s.instance.Get() != this) {
            platform::Log::Error(
                fmt::format("Another instance of {} already exists! Destroying self...",
                            TypeNames::Full(typeid(*this))));
            platform::DestroyImmediate(this);
            return;
        }
        if (!s.isInitialized) {
            s.isInitialized = true;
            Init();
        }
    }

    // Overrides call these first.
    void OnDestroy() override {
        State* s = WorldStatic<State>::TryGet();
        if (!s || s->instance.Get() != this)
            return;  // a refused duplicate changes nothing
        s->isShuttingDown = true;
        s->isInitialized = false;
        DeInit();
        s->instance.Reset();
    }
    void OnApplicationQuit() override {
        State& s = Statics();
        s.isShuttingDown = true;
        s.isInitialized = false;
    }

    virtual void Init() {}
    virtual void DeInit() {}

  private:
    struct State {
        bool isInitialized = false;
        bool isShuttingDown = false;
        platform::Ref<T> instance;
    };
    static State& Statics() { return WorldStatic<State>::Get(); }
    // Guards the find-or-create step; recursive because Init may ask for the instance.
    static std::recursive_mutex& Lock() {
        static std::recursive_mutex lock;
        return lock;
    }
};

}  // namespace game
