// The rectangle of a UI element: anchors in its parent's rectangle, a pivot, an anchored
// position and a size delta. It drives the local position of the object's Transform.
#pragma once

#include <array>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/object.h"

namespace platform {

class Canvas;
class GameObject;

class RectTransform : public Component {
  public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left, Right, Top, Bottom };

    // The object's RectTransform, added when it has none.
    static RectTransform* Of(GameObject* go);

    Vector2 anchorMin() const { return anchorMin_; }
    Vector2 anchorMax() const { return anchorMax_; }
    Vector2 pivot() const { return pivot_; }
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetAnchorMin(Vector2 v);
    void SetAnchorMax(Vector2 v);
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 v);
    void SetSizeDelta(Vector2 v);

    // The pivot's offset from the anchor reference point. A change made straight to the
    // Transform's local position (a tween, a reparent keeping world placement) is adopted.
    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 v);

    // Offsets of the lower-left and upper-right corners from their anchors.
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    void SetOffsetMin(Vector2 v);
    void SetOffsetMax(Vector2 v);

    // The rectangle in local space, relative to the pivot.
    Rect rect() const;
    Vector2 size() const { return rect().size(); }
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors to one parent edge, `inset` from it, with the given size along that axis.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // Corners in the order lower-left, upper-left, upper-right, lower-right.
    std::array<Vector3, 4> LocalCorners() const;
    std::array<Vector3, 4> WorldCorners() const;

    // The RectTransform of the parent object, if any.
    RectTransform* parentRect() const;
    // The nearest canvas on this object or above it (switched on or not).
    Canvas* canvas() const;

    // Screen pixels (origin bottom-left) to this rectangle's local space, through the
    // canvas this element is on. False when it is on no canvas.
    bool ScreenPointToLocalPoint(Vector2 screen, Vector2& local) const;
    bool ContainsScreenPoint(Vector2 screen) const;
    // The screen point of a point given in this rectangle's local space.
    Vector2 LocalPointToScreenPoint(Vector2 local) const;

    // Brings the Transform's local position up to date with the parent's rectangle, for
    // this element and every ancestor (so world positions read right afterwards).
    void SyncChain() const;
    // Brings this element and its whole subtree up to date.
    void SyncTree() const;

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    Vector2 ParentSize() const;
    Vector2 ParentRectMin() const;
    Vector2 AnchorReference() const;
    void Sync() const;
    void DimensionsChanged();

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100, 100};
    mutable Vector2 anchoredPosition_{};
    mutable Vector2 lastWritten_{};
    mutable bool synced_ = false;
    mutable Ref<RectTransform> parentCache_;
    mutable const void* parentCacheKey_ = nullptr;
};

}  // namespace platform
