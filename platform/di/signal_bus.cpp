/*
 * Does the type-independent part of the bus: looking signals up by type and tying a subscription
 * to an owner.
 */
#include "platform/di/signal_bus.h"

#include <utility>

#include "platform/di/container.h"

namespace platform {

Signal<const void*>& SignalBus::DeclaredOrThrow(std::type_index type, const char* what) {
    // The text in what opens the message: "Firing" gives "Firing the undeclared signal" and the
    // type's name.
    auto it = signals_.find(type);
    if (it == signals_.end())
        throw UndeclaredSignalException(std::string(what) + " the undeclared signal " +
                                        detail::TypeName(type));
    return it->second;
}

void SignalBus::SubscribeFor(std::type_index type, Handler handler, const Object* owner) {
    // Looked up first, so an undeclared signal throws even when the owner is null or dead.
    Signal<const void*>& signal = DeclaredOrThrow(type, "Subscribing to");
    if (!owner || !owner->IsAlive())
        return;
    // The owner may be destroyed earlier in the frame than its subscriptions are freed.
    ObjectId id = owner->Id();
    Connection c = signal.GetSink().Connect([id, owner, h = std::move(handler)](const void* s) {
        // The id is tested before owner is dereferenced, as the pointer may dangle by then.
        if (Object::IsLive(id) && !owner->IsDestroyRequested())
            h(s);
    });
    c.BindTo(*owner);
}

}  // namespace platform
