/*
 * Implements world-space position changes, hierarchy walks and visibility queries on transforms.
 * Partial setters read the current position and write a whole vector back, so untouched
 * coordinates keep their world values. Only some functions accept a null transform; the setters,
 * pose readers, ResetTransformation and IsTemplate dereference it directly.
 */
#include "game/foundation/extensions/transform_extensions.h"

#include "game/foundation/extensions/scene_object_extensions.h"
#include "game/foundation/math/vector3_extensions.h"
#include "platform/core/game_object.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace game {

using platform::Transform;
using platform::Vector3;

namespace {
// An object whose destruction has been requested counts as gone even while IsAlive still holds.
bool Live(const platform::Object* o) {
    return o && o->IsAlive() && !o->IsDestroyRequested();
}
// A component whose object is not being destroyed either.
bool Usable(const platform::Component* c) {
    return Live(c) && Live(c->gameObject());
}
}  // namespace

void TransformExtensions::SetX(Transform* t, float x) {
    Vector3 p = t->position();
    t->SetPosition({x, p.y, p.z});
}

void TransformExtensions::SetY(Transform* t, float y) {
    Vector3 p = t->position();
    t->SetPosition({p.x, y, p.z});
}

void TransformExtensions::SetZ(Transform* t, float z) {
    Vector3 p = t->position();
    t->SetPosition({p.x, p.y, z});
}

void TransformExtensions::SetXY(Transform* t, float x, float y) {
    t->SetPosition({x, y, t->position().z});
}

void TransformExtensions::SetXZ(Transform* t, float x, float z) {
    t->SetPosition({x, t->position().y, z});
}

void TransformExtensions::AddToPosition(Transform* t, Vector3 delta) {
    t->SetPosition(t->position() + delta);
}

Pose TransformExtensions::Pose(const Transform* t) {
    return {t->position(), t->rotation()};
}

Pose TransformExtensions::LocalPose(const Transform* t) {
    return {t->localPosition(), t->localRotation()};
}

void TransformExtensions::ResetTransformation(Transform* t) {
    // Only the position is set in world space. Under a parent away from the origin the local
    // position therefore ends up nonzero, while rotation and scale become those of the parent.
    t->SetPosition(Vector3::Zero());
    t->SetLocalRotation(0);
    t->SetLocalScale(Vector3::One());
}

void TransformExtensions::CenterOnChildren(Transform* aParent) {
    if (!aParent || aParent->childCount() == 0)
        return;
    std::vector<Transform*> children = aParent->children();
    std::vector<Vector3> placed;
    Vector3 sum{};
    // World positions must be recorded before the parent moves, because moving it carries the
    // children along.
    for (auto* child : children) {
        placed.push_back(child->position());
        sum += placed.back();
    }
    // The early return for no children keeps this divisor above zero.
    aParent->SetPosition(sum / static_cast<float>(children.size()));
    // Moving the parent only translates: putting each child back where it was keeps its
    // world rotation and scale as well, and the order never changes.
    for (std::size_t i = 0; i < children.size(); ++i)
        children[i]->SetPosition(placed[i]);
}

std::string TransformExtensions::GetLongName(const Transform* t) {
    std::string name;
    // Walks from leaf to root and prepends each name: "/C", then "/B/C", then "/A/B/C".
    for (; t; t = t->parent())
        name = "/" + t->gameObject()->name() + name;
    return name;
}

std::vector<Transform*> TransformExtensions::GetChildren(const Transform* t) {
    return t ? t->children() : std::vector<Transform*>{};
}

void TransformExtensions::SetLayer(Transform* root, int layer) {
    if (!root)
        return;
    // An explicit stack replaces recursion, so deep trees do not use up the call stack. Siblings
    // are visited last to first, which does not matter as each object just gets the same layer.
    std::vector<Transform*> stack{root};
    while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        t->gameObject()->SetLayer(layer);
        for (auto* child : t->children())
            stack.push_back(child);
    }
}

bool TransformExtensions::IsVisibleToCamera(const Transform* t, const platform::Camera* camera) {
    // Both checks come before position() is read, so a null or dying transform or camera gives
    // false.
    if (!Usable(t) || !Usable(camera))
        return false;
    return Vector3Extensions::IsVisibleToCamera(t->position(), camera);
}

bool TransformExtensions::IsTemplate(const Transform* t) {
    return SceneObjectExtensions::IsTemplate(t->gameObject());
}

Vector3 TransformExtensions::GetRootCanvasPosition(const Transform* t) {
    if (!t)
        return {};
    // The canvas is looked up first; without one the result is zero and no layout is synchronised.
    auto* canvas = t->gameObject()->GetComponentInParent<platform::Canvas>();
    if (!canvas)
        return {};
    // UI elements place their transforms lazily; bring this one up to date first.
    if (auto* rect = t->gameObject()->GetComponent<platform::RectTransform>())
        rect->SyncChain();
    return canvas->rootCanvas()->transform()->InverseTransformPoint(t->position());
}

}  // namespace game
