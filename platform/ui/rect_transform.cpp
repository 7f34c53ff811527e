/*
 * Turns anchors, pivot, anchored position and size delta into a rectangle and a Transform
 * position, and reads them back. Sizes are worked out on demand by recursion up the parents.
 * Placement lives in the Transform too, and Sync reconciles the two by comparing against the last
 * value it wrote. Setters that shift the anchor reference sync before the change, to adopt a
 * direct move under the old values, and again after it; then the children are synced. Conversions
 * to world or screen space sync the ancestor chain first.
 */
#include "platform/ui/rect_transform.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_system.h"

namespace platform {

RectTransform* RectTransform::Of(GameObject* go) {
    if (!go)
        return nullptr;
    if (auto* rt = go->GetComponent<RectTransform>())
        return rt;
    return go->AddComponent<RectTransform>();
}

void RectTransform::Awake() {
    World::Current().Service<UiSystem>().Track(this);
}

void RectTransform::OnDestroy() {
    if (auto* ui = World::Current().FindService<UiSystem>())
        ui->Untrack(this);
}

// The cache holds for one parent Transform, so a reparent misses it and looks again. A failed
// lookup leaves the key null, so a RectTransform added to the parent later is still found.
RectTransform* RectTransform::parentRect() const {
    Transform* p = transform()->parent();
    if (!p)
        return nullptr;
    if (parentCacheKey_ == p) {
        if (RectTransform* cached = parentCache_.Get())
            return cached;
    }
    RectTransform* found = p->gameObject()->GetComponent<RectTransform>();
    parentCache_ = found;
    parentCacheKey_ = found ? p : nullptr;
    return found;
}

Canvas* RectTransform::canvas() const {
    for (const Transform* t = transform(); t; t = t->parent())
        if (auto* c = t->gameObject()->GetComponent<Canvas>())
            return c;
    return nullptr;
}

Vector2 RectTransform::ParentSize() const {
    RectTransform* p = parentRect();
    return p ? p->rect().size() : Vector2{};
}

Vector2 RectTransform::ParentRectMin() const {
    RectTransform* p = parentRect();
    if (!p)
        return {};
    Rect r = p->rect();
    return {r.x, r.y};
}

// The point in the parent's local space where the pivot sits at anchored position zero; with split
// anchors the pivot picks the place between them. A 400-wide parent with a centred pivot starts at
// -200, so both anchors at 1 give -200 + 400 = 200.
Vector2 RectTransform::AnchorReference() const {
    Vector2 ps = ParentSize();
    Vector2 pmin = ParentRectMin();
    Vector2 a{anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x,
              anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y};
    return {pmin.x + ps.x * a.x, pmin.y + ps.y * a.y};
}

void RectTransform::Sync() const {
    Transform* t = transform();
    Vector3 lp = t->localPosition();
    Vector2 ref = AnchorReference();
    if (lp.x != lastWritten_.x || lp.y != lastWritten_.y) {
        // Someone moved the Transform directly: its placement wins.
        anchoredPosition_ = Vector2{lp.x, lp.y} - ref;
    }
    Vector2 want = ref + anchoredPosition_;
    if (want.x != lp.x || want.y != lp.y)
        t->SetLocalPosition({want.x, want.y, lp.z});
    // Stored even when nothing was written. Otherwise an adopted move would look new again after
    // the next shift of the reference and be measured wrongly.
    lastWritten_ = want;
}

void RectTransform::SyncChain() const {
    // Ancestors first, so each sees its parent's current rectangle and placement.
    const RectTransform* chain[64];
    // The chain ends at the first parent without a RectTransform, or after 64 elements counting
    // this one.
    int n = 0;
    for (const RectTransform* r = this; r && n < 64; r = r->parentRect())
        chain[n++] = r;
    for (int i = n - 1; i >= 0; --i)
        chain[i]->Sync();
}

void RectTransform::SyncTree() const {
    Sync();
    for (auto* child : transform()->children())
        if (auto* rt = child->gameObject()->GetComponent<RectTransform>())
            rt->SyncTree();
}

void RectTransform::DimensionsChanged() {
    // Children keep their anchored positions against the new rectangle.
    for (auto* child : transform()->children())
        if (auto* rt = child->gameObject()->GetComponent<RectTransform>())
            rt->SyncTree();
}

Vector2 RectTransform::anchoredPosition() const {
    Sync();
    return anchoredPosition_;
}

void RectTransform::SetAnchoredPosition(Vector2 v) {
    Sync();
    anchoredPosition_ = v;
    Sync();
}

void RectTransform::SetAnchorMin(Vector2 v) {
    SetAnchors(v, anchorMax_);
}
void RectTransform::SetAnchorMax(Vector2 v) {
    SetAnchors(anchorMin_, v);
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    if (min == anchorMin_ && max == anchorMax_)
        return;
    // A pending direct move must be measured against the old anchors, before they are replaced.
    Sync();
    anchorMin_ = min;
    anchorMax_ = max;
    Sync();
    DimensionsChanged();
}

void RectTransform::SetPivot(Vector2 v) {
    if (v == pivot_)
        return;
    Sync();
    pivot_ = v;
    Sync();
    DimensionsChanged();
}

void RectTransform::SetSizeDelta(Vector2 v) {
    if (v == sizeDelta_)
        return;
    // No Sync is needed: the anchor reference depends on the parent's rectangle and not on this
    // size, so only the children move.
    sizeDelta_ = v;
    DimensionsChanged();
}

// The size delta is added to the span between the anchors. In a 1080-wide parent, anchors 0 and 1
// with a delta of -100 give 980, and a centred pivot puts x at -490.
Rect RectTransform::rect() const {
    Vector2 ps = ParentSize();
    float w = ps.x * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x;
    float h = ps.y * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y;
    return {-pivot_.x * w, -pivot_.y * h, w, h};
}

Vector2 RectTransform::offsetMin() const {
    Vector2 ap = anchoredPosition();
    return {ap.x - sizeDelta_.x * pivot_.x, ap.y - sizeDelta_.y * pivot_.y};
}

Vector2 RectTransform::offsetMax() const {
    Vector2 ap = anchoredPosition();
    return {ap.x + sizeDelta_.x * (1 - pivot_.x), ap.y + sizeDelta_.y * (1 - pivot_.y)};
}

// Moves the lower-left corner and keeps the upper-right one. With pivot 0.5, delta 100 and
// position 0, the offset is -50; setting 20 shifts it by 70, so the delta becomes 30 and the
// position 35, leaving the upper offset at 50.
void RectTransform::SetOffsetMin(Vector2 v) {
    Vector2 offset = v - offsetMin();
    Vector2 ap = anchoredPosition();
    sizeDelta_ = sizeDelta_ - offset;
    SetAnchoredPosition({ap.x + offset.x * (1 - pivot_.x), ap.y + offset.y * (1 - pivot_.y)});
    DimensionsChanged();
}

void RectTransform::SetOffsetMax(Vector2 v) {
    Vector2 offset = v - offsetMax();
    Vector2 ap = anchoredPosition();
    sizeDelta_ = sizeDelta_ + offset;
    SetAnchoredPosition({ap.x + offset.x * pivot_.x, ap.y + offset.y * pivot_.y});
    DimensionsChanged();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    Vector2 ps = ParentSize();
    Vector2 sd = sizeDelta_;
    if (axis == Axis::Horizontal)
        sd.x = size - ps.x * (anchorMax_.x - anchorMin_.x);
    else
        sd.y = size - ps.y * (anchorMax_.y - anchorMin_.y);
    SetSizeDelta(sd);
}

// Changes one axis only. With pivot 0.5, an inset of 100 from the top and size 200, the position
// is -100 - 100 = -200, so the upper edge lies 100 below the parent's.
void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    bool horizontal = edge == Edge::Left || edge == Edge::Right;
    bool fromMax = edge == Edge::Right || edge == Edge::Top;
    float anchor = fromMax ? 1.0f : 0.0f;
    Vector2 amin = anchorMin_, amax = anchorMax_;
    Vector2 sd = sizeDelta_;
    Vector2 ap = anchoredPosition();
    if (horizontal) {
        amin.x = amax.x = anchor;
        sd.x = size;
        ap.x = fromMax ? -inset - size * (1 - pivot_.x) : inset + size * pivot_.x;
    } else {
        amin.y = amax.y = anchor;
        sd.y = size;
        ap.y = fromMax ? -inset - size * (1 - pivot_.y) : inset + size * pivot_.y;
    }
    anchorMin_ = amin;
    anchorMax_ = amax;
    sizeDelta_ = sd;
    SetAnchoredPosition(ap);
    DimensionsChanged();
}

std::array<Vector3, 4> RectTransform::LocalCorners() const {
    Rect r = rect();
    return {Vector3{r.xMin(), r.yMin(), 0}, Vector3{r.xMin(), r.yMax(), 0},
            Vector3{r.xMax(), r.yMax(), 0}, Vector3{r.xMax(), r.yMin(), 0}};
}

std::array<Vector3, 4> RectTransform::WorldCorners() const {
    SyncChain();
    auto c = LocalCorners();
    Transform* t = transform();
    for (auto& p : c)
        p = t->TransformPoint(p);
    return c;
}

bool RectTransform::ScreenPointToLocalPoint(Vector2 screen, Vector2& local) const {
    Canvas* c = canvas();
    if (!c)
        return false;
    Canvas* root = c->rootCanvas();
    // The root canvas is refreshed before the chain is synced, since the elements take their
    // placement from the rectangles above them.
    root->Refresh();
    SyncChain();
    Vector3 world = root->ScreenToWorldPoint(screen);
    Vector3 l = transform()->InverseTransformPoint(world);
    local = {l.x, l.y};
    return true;
}

bool RectTransform::ContainsScreenPoint(Vector2 screen) const {
    Vector2 local;
    return ScreenPointToLocalPoint(screen, local) && rect().Contains(local);
}

// Without a canvas the input comes back unchanged, so the caller gets no sign that it was not
// converted.
Vector2 RectTransform::LocalPointToScreenPoint(Vector2 local) const {
    Canvas* c = canvas();
    if (!c)
        return local;
    Canvas* root = c->rootCanvas();
    root->Refresh();
    SyncChain();
    return root->WorldToScreenPoint(transform()->TransformPoint(local));
}

}  // namespace platform
