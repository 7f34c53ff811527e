/*
 * Places a root canvas over the screen and converts points between screen pixels and the canvas
 * plane. The conversions rely on the Transform and scale factor that Refresh sets, so they hold
 * only after Refresh has run for the current screen size and camera. Parents are looked up afresh
 * on each query, with nothing cached, so moving a canvas in the hierarchy takes effect at once.
 * Waking makes the canvas known to the UI system, while enabling also adds it to the render
 * service, which asks for its camera, layer and visibility.
 */
#include "platform/ui/canvas.h"

#include "platform/core/application.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/render/render_service.h"
#include "platform/render/sorting_layer.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"

namespace platform {

void Canvas::SetWorldCamera(Camera* c) {
    worldCamera_ = c;
}

// A size of zero or below counts as one pixel, so the canvas rectangle never becomes empty.
Vector2 Canvas::ScreenSize() {
    int w = Application::screenWidth();
    int h = Application::screenHeight();
    return {static_cast<float>(w > 0 ? w : 1), static_cast<float>(h > 0 ? h : 1)};
}

Canvas* Canvas::parentCanvas() const {
    for (const Transform* t = transform()->parent(); t; t = t->parent())
        if (auto* c = t->gameObject()->GetComponent<Canvas>())
            return c;
    return nullptr;
}

Canvas* Canvas::rootCanvas() const {
    const Canvas* root = this;
    for (Canvas* p = parentCanvas(); p; p = p->parentCanvas())
        root = p;
    return const_cast<Canvas*>(root);
}

// Climbs until a canvas overrides the sorting or has no parent. For a plain canvas inside an
// overriding one inside a root, the result is the middle canvas.
Canvas* Canvas::sortingCanvas() const {
    const Canvas* c = this;
    while (!c->overrideSorting_) {
        Canvas* p = c->parentCanvas();
        if (!p)
            break;
        c = p;
    }
    return const_cast<Canvas*>(c);
}

RectTransform* Canvas::rectTransform() const {
    return RectTransform::Of(gameObject());
}

bool Canvas::UsesCamera() const {
    Camera* cam = worldCamera_.Get();
    return renderMode_ == RenderMode::ScreenSpaceCamera && cam && !cam->IsDestroyRequested();
}

void Canvas::Refresh() {
    if (!isRootCanvas())
        return;
    // The scaler must come first, because the size below is divided by its factor. With a 1080 x
    // 1920 reference matched by width, a 540 x 960 screen gives 0.5 and a rectangle of 540 / 0.5 =
    // 1080 by 1920 units.
    if (auto* scaler = GetComponent<CanvasScaler>(); scaler && scaler->enabled())
        SetScaleFactor(scaler->ComputeScaleFactor(ScreenSize()));
    Vector2 screen = ScreenSize();
    RectTransform* rt = rectTransform();
    // A centred pivot makes the Transform's position the screen centre; the point conversions
    // subtract and add half a screen to match.
    rt->SetPivot({0.5f, 0.5f});
    rt->SetSizeDelta(screen / scaleFactor_);
    // Overlay: world space is screen pixels. Camera: the canvas covers the camera's view
    // on the plane z = 0, facing it.
    Vector3 position{screen.x / 2, screen.y / 2, 0};
    float unitsPerPixel = 1.0f;
    float rotation = 0;
    if (UsesCamera()) {
        Camera* cam = worldCamera_.Get();
        Vector3 centre = cam->ScreenToWorldPoint({screen.x / 2, screen.y / 2, 0});
        position = {centre.x, centre.y, 0};
        // The argument is the camera's distance to the plane z = 0: a camera at z = -10 passes 10.
        unitsPerPixel = cam->WorldUnitsPerPixel(-cam->transform()->position().z);
        rotation = cam->transform()->rotation();
    }
    Transform* t = transform();
    float s = unitsPerPixel * scaleFactor_;
    // The local scale is relative to the parent, so the parent's scale is divided out: a wanted
    // 0.5 under a parent scaled by 2 becomes 0.25. A parent scale of zero gives zero instead of a
    // division by zero.
    Vector3 parentScale = t->parent() ? t->parent()->lossyScale() : Vector3::One();
    auto inv = [](float v) { return v != 0 ? 1.0f / v : 0.0f; };
    t->SetPosition(position);
    t->SetRotation(rotation);
    t->SetLocalScale({s * inv(parentScale.x), s * inv(parentScale.y), inv(parentScale.z)});
}

// On a 540 x 960 screen with factor 0.5, the corner (540, 960) becomes (270, 480) from the centre,
// then (540, 960) in design units.
Vector3 Canvas::ScreenToWorldPoint(Vector2 screen) const {
    Vector2 half = ScreenSize() / 2;
    Vector2 local = (screen - half) / scaleFactor_;
    return transform()->TransformPoint({local.x, local.y, 0});
}

Vector2 Canvas::WorldToScreenPoint(Vector3 world) const {
    Vector3 local = transform()->InverseTransformPoint(world);
    Vector2 half = ScreenSize() / 2;
    return Vector2{local.x, local.y} * scaleFactor_ + half;
}

Affine2D Canvas::LocalToScreen(const Transform* t) const {
    // Both maps are affine in x, y: three points fix each.
    auto affine = [](Vector2 o, Vector2 x, Vector2 y) {
        return Affine2D{x.x - o.x, x.y - o.y, y.x - o.x, y.y - o.y, o.x, o.y};
    };
    // The image of the origin gives the offset, and the images of the two unit points minus it
    // give the axes.
    Vector3 o = t->TransformPoint({0, 0, 0});
    Vector3 x = t->TransformPoint({1, 0, 0});
    Vector3 y = t->TransformPoint({0, 1, 0});
    return affine(WorldToScreenPoint(o), WorldToScreenPoint(x), WorldToScreenPoint(y));
}

Camera* Canvas::CanvasCamera() const {
    Canvas* root = rootCanvas();
    return root->UsesCamera() ? root->worldCamera() : nullptr;
}

int Canvas::CanvasSortingLayerValue() const {
    return SortingLayer::GetLayerValueFromName(sortingLayerName_);
}

bool Canvas::IsCanvasVisible() const {
    if (!isActiveAndEnabled() || IsDestroyRequested())
        return false;
    if (isRootCanvas())
        return true;
    // A nested canvas without its own sorting is not drawn separately, since its content belongs
    // to the canvas that sortingCanvas finds.
    if (!overrideSorting_)
        return false;
    for (Canvas* p = parentCanvas(); p; p = p->parentCanvas())
        if (!p->enabled())
            return false;
    return true;
}

void Canvas::DrawCanvas(RenderList& list, const RenderContext& ctx) {
    World::Current().Service<UiSystem>().DrawUnit(this, list, ctx);
}

void Canvas::Awake() {
    World::Current().Service<UiSystem>().Track(this);
}

void Canvas::OnDestroy() {
    // FindService may return null, so teardown carries on when the UI system is absent.
    if (auto* ui = World::Current().FindService<UiSystem>())
        ui->Untrack(this);
}

void Canvas::OnEnable() {
    World& w = World::Current();
    w.Service<UiSystem>().Register(this);
    w.Service<RenderService>().AddCanvasDrawer(this);
    // Placing the canvas now gives it a valid Transform before anything converts points through
    // it.
    Refresh();
}

void Canvas::OnDisable() {
    World& w = World::Current();
    if (auto* ui = w.FindService<UiSystem>())
        ui->Unregister(this);
    if (auto* rs = w.FindService<RenderService>())
        rs->RemoveCanvasDrawer(this);
}

}  // namespace platform
