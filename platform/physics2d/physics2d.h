// The world's 2D contacts: the registry of enabled colliders, overlap queries, and the
// trigger pass that reports contacts beginning and ending. The pass runs once a frame
// after LateUpdate, when tweens and late moves have placed every transform.
#pragma once

#include <span>
#include <vector>

#include "platform/core/object.h"
#include "platform/core/world_service.h"
#include "platform/physics2d/contact_filter2d.h"
#include "platform/physics2d/shape2d.h"

namespace platform {

class Collider2D;
class World;

class Physics2D final : public WorldService {
  public:
    int PhaseOrder() const override { return service_order::kPhysicsTriggers; }
    explicit Physics2D(World& world);

    static Physics2D& Current();

    // The colliders overlapping the given one (itself excluded), in creation order, at
    // most results.size() of them; returns how many were written.
    int OverlapCollider(const Collider2D& collider, const ContactFilter2D& filter,
                        std::span<Collider2D*> results) const;

    // Enabled colliders on active objects, in creation order.
    const std::vector<Collider2D*>& Colliders() const { return colliders_; }
    // Trigger contacts that are open now.
    std::size_t ContactCount() const { return contacts_.size(); }

    // Finds the contacts that began and ended since the last pass and tells the
    // ITriggerListener2D components on both objects. Run by the frame; public for tests.
    void RunTriggerPass();

    void OnLateTick() override { RunTriggerPass(); }
    void OnWorldShutdown() override;

    // --- used by Collider2D ---
    void Register(Collider2D* collider);
    void Unregister(Collider2D* collider);

  private:
    struct Contact {
        InstanceId idA = 0, idB = 0;  // idA < idB
        Ref<Collider2D> a, b;
        bool operator<(const Contact& o) const { return idA != o.idA ? idA < o.idA : idB < o.idB; }
    };
    std::vector<Collider2D*> colliders_;  // sorted by instance id
    std::vector<Contact> contacts_;       // sorted
    std::vector<Contact> scratch_;
    std::vector<ColliderMatrix2D> matrices_;
    std::vector<Aabb2D> boxes_;
};

}  // namespace platform
