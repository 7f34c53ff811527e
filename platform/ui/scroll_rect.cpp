/*
 * Moves a content rectangle inside a viewport by dragging, by gliding after release and by
 * normalized positions. Drag events place the content from the point where the press began, while
 * LateUpdate measures its velocity; once the drag ends, LateUpdate uses that velocity to glide,
 * spring back or stop at an edge. ContentBounds and CalculateOffset underlie all of this: they
 * work in the viewport's local space and give the correction that brings the content back within
 * its limits. Listeners are told from LateUpdate only, whatever moved the content.
 */
#include "platform/ui/scroll_rect.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/ui/layout_rebuilder.h"
#include "platform/ui/rect_transform.h"

namespace platform {
namespace {

float Axis(Vector2 v, int axis) {
    return axis == 0 ? v.x : v.y;
}
void SetAxis(Vector2& v, int axis, float value) {
    (axis == 0 ? v.x : v.y) = value;
}

// Critically damped spring towards `target`, as a pulled-back elastic content moves.
float SmoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * dt;
    float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (speed + omega * change) * dt;
    speed = (speed - omega * temp) * exp;
    float out = target + (change + temp) * exp;
    // True when the step reached or passed the target; the content then lands on it with zero
    // speed instead of swinging back.
    if ((target - current > 0) == (out > target)) {
        out = target;
        speed = (out - target) / dt;
    }
    return out;
}

}  // namespace

void ScrollRect::Awake() {
    RectTransform::Of(gameObject());
}

// Falls back to this object's own rectangle when no viewport is set or it is gone.
RectTransform* ScrollRect::viewport() const {
    if (RectTransform* v = viewport_.Get())
        return v;
    return RectTransform::Of(gameObject());
}

Rect ScrollRect::ViewBounds() const {
    return viewport()->rect();
}

Rect ScrollRect::ContentBounds() const {
    RectTransform* c = content_.Get();
    if (!c)
        return {};
    RectTransform* view = viewport();
    view->SyncChain();
    auto corners = c->WorldCorners();
    // Starts from an inverted box that the first corner replaces. Taking the extremes of all the
    // corners gives an upright box even if the content is rotated.
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (auto& w : corners) {
        Vector3 p = view->transform()->InverseTransformPoint(w);
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    Rect bounds{x0, y0, x1 - x0, y1 - y0};
    // Content smaller than the view is treated as view-sized around its pivot, so it
    // stays put instead of sticking to an edge.
    Rect viewRect = view->rect();
    // The pivot decides which side the added space goes to. Content 300 high in a view of 500 with
    // pivot y 1 gets all 200 below it, so its top stays where it is; with 0.5 it gets 100 on each
    // side.
    Vector2 pivot = c->pivot();
    if (bounds.width < viewRect.width) {
        float excess = viewRect.width - bounds.width;
        bounds.x -= excess * pivot.x;
        bounds.width = viewRect.width;
    }
    if (bounds.height < viewRect.height) {
        float excess = viewRect.height - bounds.height;
        bounds.y -= excess * pivot.y;
        bounds.height = viewRect.height;
    }
    return bounds;
}

// Returns the correction to add after moving the content by delta, or zero if it would still cover
// the view. With a view from 0 to 400 and content from 0 to 1000, a delta of 50 on x opens a gap
// at the left and gives -50. Callers check that content exists first.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType_ == MovementType::Unrestricted)
        return offset;
    Rect content = ContentBounds();
    Rect view = ViewBounds();
    if (horizontal_) {
        float minX = content.xMin() + delta.x, maxX = content.xMax() + delta.x;
        float minOffset = view.xMin() - minX, maxOffset = view.xMax() - maxX;
        if (minOffset < -0.001f)
            offset.x = minOffset;
        else if (maxOffset > 0.001f)
            offset.x = maxOffset;
    }
    if (vertical_) {
        float minY = content.yMin() + delta.y, maxY = content.yMax() + delta.y;
        float maxOffset = view.yMax() - maxY, minOffset = view.yMin() - minY;
        if (maxOffset > 0.001f)
            offset.y = maxOffset;
        else if (minOffset < -0.001f)
            offset.y = minOffset;
    }
    return offset;
}

// An axis that is switched off keeps its current value, whatever the caller worked out for it.
void ScrollRect::SetContentAnchoredPosition(Vector2 p) {
    RectTransform* c = content_.Get();
    if (!c)
        return;
    Vector2 cur = c->anchoredPosition();
    if (!horizontal_)
        p.x = cur.x;
    if (!vertical_)
        p.y = cur.y;
    if (p != cur)
        c->SetAnchoredPosition(p);
}

// Cancels a glide before any drag begins.
void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {
    velocity_ = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    RectTransform* c = content_.Get();
    if (!c || !isActiveAndEnabled())
        return;
    // From the press, so the content stays under the finger once the drag threshold is passed.
    if (!viewport()->ScreenPointToLocalPoint(e.pressPosition, pointerStartLocal_))
        return;
    contentStartPosition_ = c->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!dragging_ || !content_ || !isActiveAndEnabled())
        return;
    Vector2 local;
    if (!viewport()->ScreenPointToLocalPoint(e.position, local))
        return;
    // Computed from the start of the drag rather than from the last event, so errors do not add up
    // and the content returns exactly when the pointer does.
    Vector2 position = contentStartPosition_ + (local - pointerStartLocal_);
    Vector2 offset = CalculateOffset(position - content_->anchoredPosition());
    position += offset;
    if (movementType_ == MovementType::Elastic) {
        // Past an edge the content follows the finger less and less.
        Rect view = ViewBounds();
        // The offset has already put the content back at the edge; this gives the part of the pull
        // that is let through. In a view of 400, a pull of 100 shows as about 48, and it never
        // reaches the view's own size.
        auto rubber = [](float over, float viewSize) {
            return (1 - 1 / (std::fabs(over) * 0.55f / viewSize + 1)) * viewSize *
                   (over < 0 ? -1.0f : 1.0f);
        };
        if (offset.x != 0)
            position.x -= rubber(offset.x, view.width);
        if (offset.y != 0)
            position.y -= rubber(offset.y, view.height);
    }
    SetContentAnchoredPosition(position);
}

// The velocity measured during the drag is kept for LateUpdate to glide on.
void ScrollRect::OnEndDrag(PointerEventData&) {
    dragging_ = false;
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content_.Get();
    if (!c)
        return;
    // Layout has to settle before the bounds are measured, or the limits would come from an old
    // content size.
    LayoutRebuilder::Rebuild(c);
    float dt = Time::unscaledDeltaTime();
    Vector2 offset = CalculateOffset({});
    if (!dragging_ && dt > 0 && (offset != Vector2{} || velocity_ != Vector2{})) {
        Vector2 position = c->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            // Each axis is handled alone, so one can spring back while the other glides. The speed
            // of the glide feeds into the spring.
            if (movementType_ == MovementType::Elastic && Axis(offset, axis) != 0) {
                float speed = Axis(velocity_, axis);
                float p = Axis(position, axis);
                SetAxis(position, axis,
                        SmoothDamp(p, p + Axis(offset, axis), speed, elasticity_, dt));
                if (std::fabs(speed) < 1)
                    speed = 0;
                SetAxis(velocity_, axis, speed);
            } else if (inertia_) {
                // Raising the rate to dt makes the slowdown independent of frame rate: with a rate
                // of 0.1, a speed of 1000 falls to 100 after one second. Speeds below 1 are cut to
                // zero so that the glide ends.
                float v = Axis(velocity_, axis) * std::pow(decelerationRate_, dt);
                if (std::fabs(v) < 1)
                    v = 0;
                SetAxis(velocity_, axis, v);
                SetAxis(position, axis, Axis(position, axis) + v * dt);
            } else {
                SetAxis(velocity_, axis, 0);
            }
        }
        if (movementType_ == MovementType::Clamped) {
            // Tests the planned position, not the current one, so the content never passes the
            // edge even for one frame.
            Vector2 fix = CalculateOffset(position - c->anchoredPosition());
            position += fix;
            // At an edge the glide is over.
            if (fix.x != 0)
                velocity_.x = 0;
            if (fix.y != 0)
                velocity_.y = 0;
        }
        SetContentAnchoredPosition(position);
    }
    if (dragging_ && inertia_ && dt > 0) {
        Vector2 now = c->anchoredPosition();
        // Blends towards the movement since the last frame, which smooths out uneven drag events.
        // At dt 0.02 a fifth of the new value is taken each frame.
        Vector2 fresh = (now - prevPosition_) / dt;
        velocity_ = Vector2::Lerp(velocity_, fresh, std::min(1.0f, dt * 10));
    }
    Rect contentBounds = ContentBounds(), viewBounds = ViewBounds();
    Vector2 now = c->anchoredPosition();
    // The previous values are stored before the signal goes out, so a listener that moves the
    // content is noticed in the next frame.
    if (now != prevPosition_ || contentBounds != prevContentBounds_ ||
        viewBounds != prevViewBounds_) {
        prevPosition_ = now;
        prevContentBounds_ = contentBounds;
        prevViewBounds_ = viewBounds;
        onValueChanged_.Emit(normalizedPosition());
    }
}

// 0 means the left or bottom edges meet and 1 the right or top edges, so vertically 1 is the top.
// With 600 hidden and the content's bottom 150 below the view's, the result is 0.25.
float ScrollRect::NormalizedAxis(int axis) const {
    Rect content = ContentBounds();
    Rect view = ViewBounds();
    float cSize = axis == 0 ? content.width : content.height;
    float vSize = axis == 0 ? view.width : view.height;
    float cMin = axis == 0 ? content.xMin() : content.yMin();
    float vMin = axis == 0 ? view.xMin() : view.yMin();
    if (cSize - vSize <= 0.001f)
        return vMin > cMin ? 1.0f : 0.0f;
    return (vMin - cMin) / (cSize - vSize);
}

// The value is not clamped, and this works even on an axis that is switched off for dragging. With
// the view's minimum at 0, 600 hidden and the content's minimum at -600, a value of 0.25 wants
// -150 and shifts the content by 450. The shift is measured in view space and added to the
// anchored position, so both must share the same scale.
void ScrollRect::SetNormalizedAxis(float value, int axis) {
    RectTransform* c = content_.Get();
    if (!c)
        return;
    LayoutRebuilder::Rebuild(c);
    Rect content = ContentBounds();
    Rect view = ViewBounds();
    float hidden = axis == 0 ? content.width - view.width : content.height - view.height;
    float cMin = axis == 0 ? content.xMin() : content.yMin();
    float vMin = axis == 0 ? view.xMin() : view.yMin();
    float wantMin = vMin - value * hidden;
    float shift = wantMin - cMin;
    if (std::fabs(shift) <= 0.001f)
        return;
    Vector2 p = c->anchoredPosition();
    SetAxis(p, axis, Axis(p, axis) + shift);
    c->SetAnchoredPosition(p);
    // A leftover glide would carry the content away from the position just set.
    SetAxis(velocity_, axis, 0);
}

float ScrollRect::horizontalNormalizedPosition() const {
    return NormalizedAxis(0);
}
float ScrollRect::verticalNormalizedPosition() const {
    return NormalizedAxis(1);
}
void ScrollRect::SetHorizontalNormalizedPosition(float v) {
    SetNormalizedAxis(v, 0);
}
void ScrollRect::SetVerticalNormalizedPosition(float v) {
    SetNormalizedAxis(v, 1);
}
Vector2 ScrollRect::normalizedPosition() const {
    return {NormalizedAxis(0), NormalizedAxis(1)};
}
// The second call measures the bounds anew, after the first has moved the content.
void ScrollRect::SetNormalizedPosition(Vector2 p) {
    SetNormalizedAxis(p.x, 0);
    SetNormalizedAxis(p.y, 1);
}

}  // namespace platform
