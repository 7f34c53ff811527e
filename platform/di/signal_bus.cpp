#include "platform/di/signal_bus.h"

#include <algorithm>

#include "platform/di/container.h"

namespace platform {

SignalBus::Declared& SignalBus::DeclaredOrThrow(std::type_index type, const char* what) {
    auto it = signals_.find(type);
    if (it == signals_.end())
        throw UndeclaredSignalException(std::string(what) + " the undeclared signal " +
                                        detail::TypeName(type));
    return it->second;
}

SignalSubscription SignalBus::Add(std::type_index type, Handler handler, const Object* owner) {
    Declared& d = DeclaredOrThrow(type, "Subscribing to");
    auto sub = std::make_shared<Subscriber>();
    sub->id = ++nextId_;
    sub->handler = std::move(handler);
    if (owner)
        sub->owner = owner->Id();
    d.subscribers.push_back(std::move(sub));
    return nextId_;
}

bool SignalBus::Remove(std::type_index type, SignalSubscription id) {
    auto it = signals_.find(type);
    if (it == signals_.end())
        return false;
    auto& subs = it->second.subscribers;
    auto found = std::find_if(subs.begin(), subs.end(), [id](auto& s) { return s->id == id; });
    if (found == subs.end())
        return false;
    (*found)->live = false;
    subs.erase(found);
    return true;
}

bool SignalBus::Has(std::type_index type, SignalSubscription id) const {
    auto it = signals_.find(type);
    if (it == signals_.end())
        return false;
    for (auto& s : it->second.subscribers)
        if (s->id == id)
            return s->owner == ObjectId{} || Object::IsLive(s->owner);
    return false;
}

std::size_t SignalBus::Count(std::type_index type) const {
    auto it = signals_.find(type);
    if (it == signals_.end())
        return 0;
    std::size_t n = 0;
    for (auto& s : it->second.subscribers)
        n += (s->owner == ObjectId{} || Object::IsLive(s->owner)) ? 1 : 0;
    return n;
}

bool SignalBus::Raise(std::type_index type, const void* signal, bool required) {
    auto it = signals_.find(type);
    if (it == signals_.end()) {
        if (required)
            DeclaredOrThrow(type, "Firing");
        return false;
    }
    auto& subs = it->second.subscribers;
    // Subscribers of the moment the fire began: changes made by them wait for the next.
    std::vector<std::shared_ptr<Subscriber>> now = subs;
    bool ownerGone = false;
    for (auto& s : now) {
        if (s->owner != ObjectId{} && !Object::IsLive(s->owner)) {
            ownerGone = true;
            continue;
        }
        s->handler(signal);
    }
    if (ownerGone) {
        auto again = signals_.find(type);
        if (again != signals_.end())
            std::erase_if(again->second.subscribers, [](auto& s) {
                return s->owner != ObjectId{} && !Object::IsLive(s->owner);
            });
    }
    return true;
}

}  // namespace platform
