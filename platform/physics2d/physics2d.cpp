#include "platform/physics2d/physics2d.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/physics2d/collider2d.h"
#include "platform/physics2d/trigger_listener2d.h"

namespace platform {
namespace {

// A collider whose object (or an object above it) is being destroyed is gone already,
// as GetComponent treats it.
bool Usable(const Collider2D* c) {
    if (!c->IsAlive() || c->IsDestroyRequested())
        return false;
    for (const Transform* t = c->transform(); t; t = t->parent())
        if (t->gameObject()->IsDestroyRequested())
            return false;
    return true;
}

bool Accepts(const ContactFilter2D& f, const Collider2D* c) {
    if (!f.useTriggers && c->isTrigger())
        return false;
    if (f.useLayerMask) {
        int layer = c->gameObject()->layer();
        if (layer < 0 || layer > 31 || !(f.layerMask & (1u << layer)))
            return false;
    }
    return true;
}

enum class Phase { Enter, Exit };

// Tells the listeners on self's object about other. Handles are re-checked before each
// call: a listener may destroy or disable anything.
void Tell(const Ref<Collider2D>& self, const Ref<Collider2D>& other, Phase phase) {
    Collider2D* s = self.Get();
    if (!s || !other)
        return;
    std::vector<Ref<Component>> listeners;
    for (auto& c : s->gameObject()->components())
        if (dynamic_cast<ITriggerListener2D*>(c.get()))
            listeners.emplace_back(c.get());
    for (auto& r : listeners) {
        Component* c = r.Get();
        Collider2D* o = other.Get();
        if (!c || !o || c->IsDestroyRequested() || !c->isActiveAndEnabled())
            continue;
        auto* l = dynamic_cast<ITriggerListener2D*>(c);
        if (phase == Phase::Enter)
            l->OnTriggerEnter2D(o);
        else
            l->OnTriggerExit2D(o);
    }
}

}  // namespace

Physics2D::Physics2D(World& /*world*/) {}

Physics2D& Physics2D::Current() {
    return World::Current().Service<Physics2D>();
}

void Physics2D::Register(Collider2D* c) {
    auto less = [](const Collider2D* x, const Collider2D* y) {
        return x->GetInstanceID() < y->GetInstanceID();
    };
    auto it = std::lower_bound(colliders_.begin(), colliders_.end(), c, less);
    if (it != colliders_.end() && *it == c)
        return;
    colliders_.insert(it, c);
}

void Physics2D::Unregister(Collider2D* c) {
    auto it = std::find(colliders_.begin(), colliders_.end(), c);
    if (it != colliders_.end())
        colliders_.erase(it);
}

int Physics2D::OverlapCollider(const Collider2D& self, const ContactFilter2D& filter,
                               std::span<Collider2D*> results) const {
    if (results.empty() || !self.isActiveAndEnabled() || !Usable(&self))
        return 0;
    ColliderMatrix2D selfMatrix = self.ShapeToWorld();
    Aabb2D selfBounds = self.BoundsFor(selfMatrix);
    const Shape2D* mine = nullptr;  // built only when something is near
    int n = 0;
    for (Collider2D* other : colliders_) {
        if (other == &self || !Usable(other) || !Accepts(filter, other))
            continue;
        ColliderMatrix2D m = other->ShapeToWorld();
        if (!selfBounds.Overlaps(other->BoundsFor(m)))
            continue;
        if (!mine)
            mine = &self.ShapeFor(selfMatrix);
        if (!ShapesOverlap(*mine, other->ShapeFor(m)))
            continue;
        results[static_cast<std::size_t>(n++)] = other;
        if (static_cast<std::size_t>(n) == results.size())
            break;
    }
    return n;
}

void Physics2D::RunTriggerPass() {
    scratch_.clear();
    const std::size_t count = colliders_.size();
    // Matrices and bounds once per collider, shapes only for pairs whose bounds meet.
    matrices_.resize(count);
    boxes_.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        matrices_[i] = colliders_[i]->ShapeToWorld();
        boxes_[i] = colliders_[i]->BoundsFor(matrices_[i]);
    }
    for (std::size_t i = 0; i < count; ++i) {
        Collider2D* a = colliders_[i];
        if (!Usable(a))
            continue;
        for (std::size_t j = i + 1; j < count; ++j) {
            Collider2D* b = colliders_[j];
            if (!(a->isTrigger() || b->isTrigger()) || !Usable(b))
                continue;
            if (a->gameObject() == b->gameObject())
                continue;
            if (!boxes_[i].Overlaps(boxes_[j]))
                continue;
            if (!ShapesOverlap(a->ShapeFor(matrices_[i]), b->ShapeFor(matrices_[j])))
                continue;
            scratch_.push_back(
                {a->GetInstanceID(), b->GetInstanceID(), Ref<Collider2D>(a), Ref<Collider2D>(b)});
        }
    }
    // Both lists are sorted by id pair (the registry is in id order).
    std::vector<Contact> ended, begun;
    std::set_difference(contacts_.begin(), contacts_.end(), scratch_.begin(), scratch_.end(),
                        std::back_inserter(ended));
    std::set_difference(scratch_.begin(), scratch_.end(), contacts_.begin(), contacts_.end(),
                        std::back_inserter(begun));
    contacts_.swap(scratch_);
    // Contacts end before new ones begin. A collider that was destroyed ends its
    // contacts without a callback: there is nothing left to hand the other side.
    for (auto& c : ended) {
        Tell(c.a, c.b, Phase::Exit);
        Tell(c.b, c.a, Phase::Exit);
    }
    for (auto& c : begun) {
        Tell(c.a, c.b, Phase::Enter);
        Tell(c.b, c.a, Phase::Enter);
    }
}

void Physics2D::OnWorldShutdown() {
    colliders_.clear();
    contacts_.clear();
    scratch_.clear();
}

}  // namespace platform
