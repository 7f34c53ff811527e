// The game's service registry: one entry per game service type, registered as the
// service comes alive and removed at its destruction. A lookup that comes before a
// service has registered finds its scene component and starts it on the spot, so
// services may depend on each other in any creation order. Look-ups hand out handles
// that read empty once the service is destroyed. Also hands out the cached copy of the
// KestoSettings asset. The registry belongs to the current world.
#pragma once

#include <memory>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "game/foundation/config/kesto_settings.h"
#include "game/foundation/services/interface_ref.h"
#include "game/foundation/services/type_names.h"
#include "platform/core/component.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/core/objects.h"

namespace game {

template <class T>
class BaseService;

class Kesto {
  public:
    // The first registration of a type stays; a second one is refused with a message.
    template <class T>
    static void AddService(T* service) {
        if (!service)
            return;
        if (Find(typeid(T))) {
            platform::Log::Info(TypeNames::Full<T>() + " service is already registered.");
            return;
        }
        Add(typeid(T), service);
    }

    // The registered service of type T; when there is none yet, the first active
    // component of the loaded scenes is started and returned. Empty when there is no
    // such component.
    template <class T>
    static platform::Ref<T> GetService() {
        if (platform::Component* c = Find(typeid(T)))
            return platform::Ref<T>(dynamic_cast<T*>(c));
        BaseService<T>* candidate = platform::FindObjectOfType<BaseService<T>>();
        if (!candidate) {
            platform::Log::Info("There is no service like : " + TypeNames::Full<T>());
            return {};
        }
        candidate->Init();
        if (platform::Component* c = Find(typeid(T)))
            return platform::Ref<T>(dynamic_cast<T*>(c));
        return {};
    }

    // The registered services that implement the interface I, in no set order: how a
    // lower layer reaches a service of a higher one without naming it.
    template <class I>
    static std::vector<InterfaceRef<I>> Implementations() {
        std::vector<InterfaceRef<I>> found;
        for (platform::Component* c : Registered())
            if (I* implementation = dynamic_cast<I*>(c))
                found.emplace_back(implementation);
        return found;
    }
    // The first of them; empty when no registered service implements I.
    template <class I>
    static InterfaceRef<I> FindImplementation() {
        std::vector<InterfaceRef<I>> found = Implementations<I>();
        return found.empty() ? InterfaceRef<I>() : found.front();
    }

    // An entry exists; no search, no start.
    template <class T>
    static bool HasService() {
        return Find(typeid(T)) != nullptr;
    }

    // Removes the entry only when it holds this very instance, so the destruction of a
    // refused duplicate leaves the live service reachable.
    template <class T>
    static void RemoveService(T* service) {
        Remove(typeid(T), service);
    }

    // The cached run-time copy of the settings asset, loaded on first use; changes made
    // to it never reach the stored asset.
    static const std::shared_ptr<KestoSettings>& Settings();

    // Empties the registry and the settings cache (tests; a new world starts empty).
    static void Reset();

  private:
    // The live entry of the type; an entry whose service is gone is dropped.
    static platform::Component* Find(std::type_index type);
    static void Add(std::type_index type, platform::Component* service);
    static std::vector<platform::Component*> Registered();
    static void Remove(std::type_index type, const platform::Component* service);
};

}  // namespace game
