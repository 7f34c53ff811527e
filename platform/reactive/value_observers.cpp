/*
 * Runs the stored polls each tick and removes the observations that have ended. The list owns the
 * entries, while a Connection refers to its entry weakly. Disconnecting only clears the live flag,
 * so it can happen inside a callback; the erase waits until the loop is over.
 */
#include "platform/reactive/value_observers.h"

#include "platform/async/task_exceptions.h"
#include "platform/core/log.h"
#include "platform/core/world.h"

namespace platform {

ValueObservers& ValueObservers::Current() {
    return World::Current().Service<ValueObservers>();
}

bool ValueObservers::OwnerAlive(const Object* owner) {
    return owner && owner->IsAlive() && !owner->IsDestroyRequested();
}

void ValueObservers::Entry::Disconnect(std::uint64_t /*id*/) {
    live = false;
}

bool ValueObservers::Entry::IsConnected(std::uint64_t /*id*/) const {
    // Looks the owner up by id, so the connection reads ended even before a tick has marked the
    // entry.
    return live && Object::IsLive(owner);
}

Connection ValueObservers::Add(const Object* owner, std::function<void()> poll) {
    auto e = std::make_shared<Entry>();
    e->owner = owner->Id();
    e->poll = std::move(poll);
    entries_.push_back(e);
    // One observation per entry, so any non-zero id names it.
    return Connection(std::weak_ptr<detail::ISignalState>(e), 1);
}

void ValueObservers::OnLateTick() {
    // Entries added during this loop are first polled in the next tick.
    std::vector<std::shared_ptr<Entry>> now = entries_;  // callbacks may add observations
    for (auto& e : now) {
        if (!e->live || !Object::IsLive(e->owner)) {
            e->live = false;
            continue;
        }
        try {
            e->poll();
        } catch (...) {
            Log::Errorf("An observed value could not be read; the observation ends: {}",
                        DescribeFailure(std::current_exception()));
            e->live = false;
        }
    }
    std::erase_if(entries_, [](const std::shared_ptr<Entry>& e) { return !e->live; });
}

}  // namespace platform
