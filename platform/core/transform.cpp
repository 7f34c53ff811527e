/*
 * Converts positions, rotations and scales between local space and the world by walking up the
 * parent chain, and edits parent links and sibling order. World values are worked out from the
 * local fields on each call, so a moved parent shows at once and the cost grows with depth. A
 * transform without a parent sits in its scene's root list instead of a parent's children_, so
 * reparenting and sibling moves must keep whichever list applies in step.
 */
#include "platform/core/transform.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/world.h"

namespace platform {
namespace {
Vector3 RotateZ(Vector3 v, float degrees) {
    float r = degrees * kDeg2Rad;
    float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}
// A scale within 1e-12 of zero gets the inverse 0, so a flattened axis maps to 0 instead of
// infinity or NaN.
float SafeInv(float v) {
    return std::fabs(v) > 1e-12f ? 1.0f / v : 0.0f;
}
}  // namespace

Vector3 Transform::TransformPoint(Vector3 p) const {
    // Scale, then rotate, then shift. With scale 2, rotation 90 and position (10, 0), the point
    // (1, 0) becomes (2, 0), (0, 2) and then (10, 2).
    Vector3 v = RotateZ(Vector3::Scale(localScale_, p), localRotation_) + localPosition_;
    return parent_ ? parent_->TransformPoint(v) : v;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    // Undoes the outermost ancestor first, then this transform's steps in reverse: shift,
    // rotation, scale.
    Vector3 v = parent_ ? parent_->InverseTransformPoint(world) : world;
    v = RotateZ(v - localPosition_, -localRotation_);
    return {v.x * SafeInv(localScale_.x), v.y * SafeInv(localScale_.y),
            v.z * SafeInv(localScale_.z)};
}

Vector3 Transform::TransformDirection(Vector3 local) const {
    return RotateZ(local, rotation());
}

Vector3 Transform::position() const {
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector3 world) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(world) : world;
}

float Transform::rotation() const {
    return parent_ ? parent_->rotation() + localRotation_ : localRotation_;
}

void Transform::SetRotation(float worldDegrees) {
    localRotation_ = parent_ ? worldDegrees - parent_->rotation() : worldDegrees;
}

Vector3 Transform::lossyScale() const {
    return parent_ ? Vector3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_)
        t = t->parent_;
    return t;
}

// Counts a transform as a child of itself, so SetParent also refuses newParent == this.
bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == other)
            return true;
    return false;
}

Transform* Transform::Find(std::string_view childName) const {
    for (auto* c : children_)
        if (c->gameObject()->name() == childName)
            return c;
    return nullptr;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_)
        return;
    if (newParent && newParent->IsChildOf(this))
        return;  // would make a cycle
    World& world = World::Current();
    GameObject* go = gameObject();
    bool wasActive = go->activeInHierarchy();
    // Read before the links change; afterwards these would be computed through the new parent.
    Vector3 wp = position();
    float wr = rotation();
    Vector3 ws = lossyScale();
    if (parent_) {
        std::erase(parent_->children_, this);
    } else {
        // Must precede MoveToScene, because DetachRoot finds the root list through the object's
        // current scene handle.
        world.DetachRoot(go);
    }
    parent_ = newParent;
    if (newParent) {
        newParent->children_.push_back(this);
        int handle = newParent->gameObject()->sceneHandle();
        if (handle != go->sceneHandle())
            world.MoveToScene(go, handle);
    } else {
        world.AttachRoot(go);
    }
    if (worldPositionStays) {
        SetPosition(wp);
        SetRotation(wr);
        Vector3 ps = newParent ? newParent->lossyScale() : Vector3::One();
        // A world scale of 2 under a parent of world scale 4 gives a local scale of 0.5.
        localScale_ = {ws.x * SafeInv(ps.x), ws.y * SafeInv(ps.y), ws.z * SafeInv(ps.z)};
    }
    world.OnActiveChanged(go, wasActive);
}

int Transform::GetSiblingIndex() const {
    const std::vector<Transform*>* list = nullptr;
    std::vector<Transform*> roots;
    if (parent_) {
        list = &parent_->children_;
    } else if (auto* d = World::Current().Scenes().Data(gameObject()->sceneHandle())) {
        for (auto* g : d->roots)
            roots.push_back(g->transform());
        list = &roots;
    }
    if (!list)
        return 0;
    auto it = std::find(list->begin(), list->end(), this);
    return it == list->end() ? 0 : static_cast<int>(it - list->begin());
}

void Transform::SetSiblingIndex(int index) {
    auto move = [index](auto& list, auto* item) {
        auto it = std::find(list.begin(), list.end(), item);
        if (it == list.end())
            return;
        list.erase(it);
        // Clamped after the removal, so the index counts the other siblings: moving A to 1 in A,
        // B, C gives B, A, C.
        int i = std::clamp(index, 0, static_cast<int>(list.size()));
        list.insert(list.begin() + i, item);
    };
    if (parent_) {
        move(parent_->children_, this);
    } else if (auto* d = World::Current().Scenes().Data(gameObject()->sceneHandle())) {
        move(d->roots, gameObject());
    }
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(1 << 30);
}

}  // namespace platform
