#include "platform/core/object.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

#include "platform/core/log.h"

namespace platform {

namespace detail {
std::vector<std::uint32_t> gSlotGenerations{kEmptySlotGeneration};

void EmptyRefDereferenced(const std::type_info& type) {
    std::string message = std::string("Dereferenced an empty Ref<") + type.name() +
                          ">: its object was destroyed or never set";
    Log::Error(message);
    std::fprintf(stderr, "%s\n", message.c_str());
    std::abort();
}
}  // namespace detail

namespace {
InstanceId gNextInstanceId = 0;
std::vector<std::uint32_t> gFreeSlots;

ObjectId TakeSlot() {
    auto& generations = detail::gSlotGenerations;
    if (!gFreeSlots.empty()) {
        std::uint32_t index = gFreeSlots.back();
        gFreeSlots.pop_back();
        return {index, generations[index]};
    }
    generations.push_back(1);
    return {static_cast<std::uint32_t>(generations.size() - 1), 1};
}
}  // namespace

Object::Object() : instanceId_(++gNextInstanceId), id_(TakeSlot()) {}

Object::~Object() {
    EndLife();
    // Only now may a new object take the slot: its generation has already moved on.
    gFreeSlots.push_back(id_.index);
}

void Object::EndLife() {
    if (!IsLive(id_))
        return;
    std::uint32_t& generation = detail::gSlotGenerations[id_.index];
    // Neither 0 (an id never set) nor the empty slot's mark is ever handed out.
    if (++generation == detail::kEmptySlotGeneration)
        generation = 1;
    // Moved out first: a disconnect may run code that looks at this object.
    std::vector<Connection> bound = std::move(bound_);
    bound_.clear();
}

void Connection::BindTo(const Object& owner) {
    if (id_ == 0)
        return;
    if (!owner.IsAlive()) {
        Disconnect();
        return;
    }
    owner.bound_.push_back(std::move(*this));
}

}  // namespace platform
