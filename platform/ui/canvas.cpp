#include "platform/ui/canvas.h"

#include "platform/core/application.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"

#if __has_include("platform/render/camera.h")
#include "platform/render/camera.h"
#define KESTO_UI_HAS_CAMERA 1
#endif

namespace platform {

void Canvas::SetWorldCamera(Camera* c) {
#ifdef KESTO_UI_HAS_CAMERA
    worldCamera_ = c;
#else
    (void)c;
#endif
}

Vector2 Canvas::ScreenSize() {
    int w = Application::screenWidth();
    int h = Application::screenHeight();
    return {static_cast<float>(w > 0 ? w : 1), static_cast<float>(h > 0 ? h : 1)};
}

Canvas* Canvas::parentCanvas() const {
    for (const Transform* t = transform()->parent(); t; t = t->parent())
        if (auto* c = t->gameObject()->GetComponent<Canvas>()) return c;
    return nullptr;
}

Canvas* Canvas::rootCanvas() const {
    const Canvas* root = this;
    for (Canvas* p = parentCanvas(); p; p = p->parentCanvas()) root = p;
    return const_cast<Canvas*>(root);
}

Canvas* Canvas::sortingCanvas() const {
    const Canvas* c = this;
    while (!c->overrideSorting_) {
        Canvas* p = c->parentCanvas();
        if (!p) break;
        c = p;
    }
    return const_cast<Canvas*>(c);
}

RectTransform* Canvas::rectTransform() const { return RectTransform::Of(gameObject()); }

bool Canvas::UsesCamera() const {
    return renderMode_ == RenderMode::ScreenSpaceCamera && worldCamera_.Get() != nullptr;
}

void Canvas::Refresh() {
    if (!isRootCanvas()) return;
    if (auto* scaler = GetComponent<CanvasScaler>(); scaler && scaler->enabled())
        SetScaleFactor(scaler->ComputeScaleFactor(ScreenSize()));
    Vector2 screen = ScreenSize();
    RectTransform* rt = rectTransform();
    rt->SetPivot({0.5f, 0.5f});
    rt->SetSizeDelta(screen / scaleFactor_);
    Vector3 position{screen.x / 2, screen.y / 2, 0};
    float unitsPerPixel = 1.0f;
#ifdef KESTO_UI_HAS_CAMERA
    if (Camera* cam = worldCamera_.Get(); cam && renderMode_ == RenderMode::ScreenSpaceCamera) {
        Vector3 cp = cam->transform()->position();
        position = {cp.x, cp.y, 0};
        unitsPerPixel = 2.0f * cam->orthographicSize() / screen.y;
    }
#endif
    Transform* t = transform();
    float s = unitsPerPixel * scaleFactor_;
    Vector3 parentScale = t->parent() ? t->parent()->lossyScale() : Vector3::One();
    auto inv = [](float v) { return v != 0 ? 1.0f / v : 0.0f; };
    t->SetPosition(position);
    t->SetRotation(0);
    t->SetLocalScale({s * inv(parentScale.x), s * inv(parentScale.y), 1.0f * inv(parentScale.z)});
}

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

void Canvas::OnEnable() {
    World::Current().Service<UiSystem>().Register(this);
    Refresh();
}

void Canvas::OnDisable() {
    if (auto* ui = World::Current().FindService<UiSystem>()) ui->Unregister(this);
}

}  // namespace platform
