/*
 * Turns the registered cameras, renderers and canvases into one RenderList per frame and hands it
 * to the backend. OnRender decides whether a frame is needed, BuildFrame orders the cameras,
 * DrawCameraPass culls and sorts renderers for one camera, and DrawCanvases adds the canvases that
 * belong to that pass. The service holds raw pointers, so whatever registers must unregister
 * before it dies. Draw order is the order of calls on the list, and the list's clip is shared
 * state that each pass sets and then lifts.
 */
#include "platform/render/render_service.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/render/render_settings.h"
#include "platform/render/renderer.h"
#include "platform/render/virtual_camera.h"

namespace platform {

RenderService::RenderService(World& world) : world_(world) {}

// Repeating the shutdown is harmless: once it has run, the lists are empty.
RenderService::~RenderService() {
    OnWorldShutdown();
}

void RenderService::OnWorldShutdown() {
    // Objects are gone by now; anything still listed must not call back into us.
    for (Renderer* r : renderers_)
        r->service_ = nullptr;
    // Virtual cameras and canvases get no back pointer when they register, so clearing their lists
    // is enough.
    for (Camera* c : cameras_)
        c->service_ = nullptr;
    renderers_.clear();
    cameras_.clear();
    virtualCameras_.clear();
    canvases_.clear();
}

// The size is read through the member because the parameter is empty after the move. A null
// backend leaves the application's size as it was, and screenWidth and screenHeight then fall back
// to it.
void RenderService::SetBackend(std::shared_ptr<IRenderBackend> backend) {
    backend_ = std::move(backend);
    if (backend_) {
        world_.App().screenWidth = backend_->width();
        world_.App().screenHeight = backend_->height();
    }
}

int RenderService::screenWidth() const {
    return backend_ ? backend_->width() : world_.App().screenWidth;
}
int RenderService::screenHeight() const {
    return backend_ ? backend_->height() : world_.App().screenHeight;
}

// Must be called once per registration, as there is no duplicate check and a renderer listed twice
// would be drawn twice. The stamp settles ties in the draw order, so registering again moves a
// renderer above its equals.
void RenderService::Register(Renderer* r) {
    r->service_ = this;
    r->renderSeq_ = NextStamp();
    renderers_.push_back(r);
}
void RenderService::Unregister(Renderer* r) {
    std::erase(renderers_, r);
    r->service_ = nullptr;
}
void RenderService::Register(Camera* c) {
    c->service_ = this;
    c->seq_ = NextStamp();
    cameras_.push_back(c);
}
void RenderService::Unregister(Camera* c) {
    std::erase(cameras_, c);
    c->service_ = nullptr;
}
void RenderService::Register(VirtualCamera* v) {
    if (std::find(virtualCameras_.begin(), virtualCameras_.end(), v) == virtualCameras_.end())
        virtualCameras_.push_back(v);
}
void RenderService::Unregister(VirtualCamera* v) {
    std::erase(virtualCameras_, v);
}

// Adding a canvas again keeps its first stamp, and so its place among canvases of equal layer and
// order.
void RenderService::AddCanvasDrawer(ICanvasDrawer* canvas) {
    if (!canvas)
        return;
    for (const auto& e : canvases_)
        if (e.drawer == canvas)
            return;
    canvases_.push_back({canvas, NextStamp()});
}
void RenderService::RemoveCanvasDrawer(ICanvasDrawer* canvas) {
    std::erase_if(canvases_, [canvas](const CanvasEntry& e) { return e.drawer == canvas; });
}

// When this returns early, the last built list and its stats stay as they were.
void RenderService::OnRender() {
    if (!backend_ || !backend_->DrawsFrames())
        return;
    bool smooth = world_.Service<RenderSettings>().antiAliasing() > 1;
    if (smooth != smooth_) {
        smooth_ = smooth;
        backend_->SetSmoothScaling(smooth);
    }
    BuildFrame(list_);
    backend_->Submit(list_);
}

// Visibility is reset for all renderers first and then set by whichever pass draws them, so one
// camera seeing a renderer is enough to mark it visible.
void RenderService::BuildFrame(RenderList& list) {
    list.Clear();
    stats_ = {};
    for (Renderer* r : renderers_)
        r->visible_ = false;

    std::vector<Camera*> bases;
    for (Camera* c : cameras_)
        if (c->renderType() == CameraRenderType::Base && c->isActiveAndEnabled() &&
            !c->IsDestroyRequested())
            bases.push_back(c);
    // Stable sorting keeps cameras of equal depth in registration order.
    std::stable_sort(bases.begin(), bases.end(),
                     [](const Camera* a, const Camera* b) { return a->depth() < b->depth(); });
    // With no base camera there is no pass to clear the target, so it is blacked out here; screen
    // canvases still draw on top.
    if (bases.empty())
        list.AddClear({0, 0, 0, 255});

    for (Camera* base : bases) {
        DrawCameraPass(list, *base, base->clearFlags() == CameraClearFlags::SolidColor);
        for (const Ref<Camera>& ref : base->cameraStack()) {
            Camera* overlay = ref.Get();
            // The reference may have expired, and a base camera placed in a stack is skipped
            // because it has its own pass. An overlay's own stack is not followed.
            if (!overlay || overlay == base || overlay->renderType() != CameraRenderType::Overlay ||
                !overlay->isActiveAndEnabled() || overlay->IsDestroyRequested())
                continue;
            DrawCameraPass(list, *overlay, false);
        }
    }

    RenderContext screen;
    screen.screenWidth = screenWidth();
    screen.screenHeight = screenHeight();
    screen.viewport = {0, 0, screen.screenWidth, screen.screenHeight};
    // A null camera selects the canvases that name no camera. They come last and so lie over every
    // camera pass.
    DrawCanvases(list, nullptr, screen);
    stats_.triangles = list.triangleCount();
    stats_.commands = list.commands().size();
}

void RenderService::DrawCameraPass(RenderList& list, Camera& camera, bool clear) {
    ++stats_.cameras;
    RenderContext ctx;
    ctx.camera = &camera;
    ctx.screenWidth = screenWidth();
    ctx.screenHeight = screenHeight();
    Rect pr = camera.pixelRect();
    PixelRect full{0, 0, ctx.screenWidth, ctx.screenHeight};
    // Cutting the rounded rectangle to the target keeps the clip and the clear within the screen.
    ctx.viewport = PixelRect::Intersect(
        full, {static_cast<int>(std::lround(pr.x)), static_cast<int>(std::lround(pr.y)),
               static_cast<int>(std::lround(pr.width)), static_cast<int>(std::lround(pr.height))});
    ctx.perspective = !camera.orthographic();
    Transform* ct = camera.transform();
    Vector3 camPos = ct->position();
    if (!ctx.perspective) {
        // world -> camera local (rotate back) -> viewport -> pixels, as one affine map.
        float halfH = camera.orthographicSize(), halfW = halfH * camera.aspect();
        // The scale below divides by these. The pass ends before its clear, renderers and
        // canvases, though it is already counted in the stats.
        if (std::fabs(halfH) < 1e-9f || std::fabs(halfW) < 1e-9f)
            return;
        Affine2D toLocal =
            Affine2D::Rotation(-ct->rotation()).Then(Affine2D::Translation(-Vector2(camPos)));
        // With a 200 by 100 pixel rectangle, a size of 5 and an aspect of 2, halfW is 10 and the
        // scale is 200 / 20 = 10 pixels per unit. A point 3 units right of an unrotated camera
        // lands at x = 100 + 30 = 130.
        Affine2D toPixels =
            Affine2D::Translation({pr.x + pr.width * 0.5f, pr.y + pr.height * 0.5f})
                .Then(Affine2D::Scale({pr.width / (2 * halfW), pr.height / (2 * halfH)}));
        ctx.worldToScreen = toPixels.Then(toLocal);
    }
    bool fullScreen = ctx.viewport == full;
    if (clear)
        list.AddClear(Color32::FromColor(camera.backgroundColor()),
                      fullScreen ? std::nullopt : std::optional<PixelRect>(ctx.viewport));
    list.SetClip(fullScreen ? std::nullopt : std::optional<PixelRect>(ctx.viewport));

    // What the camera sees, as a world box, for culling (orthographic only).
    Bounds view;
    if (!ctx.perspective) {
        // Starting from one corner and growing by the others gives an axis-aligned box. For a
        // rotated camera it is larger than the real view, so culling may keep too much but does
        // not drop what is visible.
        view = Bounds(camera.ViewportToWorldPoint({0, 0, 0}), {});
        view.Encapsulate(camera.ViewportToWorldPoint({1, 0, 0}));
        view.Encapsulate(camera.ViewportToWorldPoint({1, 1, 0}));
        view.Encapsulate(camera.ViewportToWorldPoint({0, 1, 0}));
    }
    int mask = camera.cullingMask();
    // Depth is measured along world z, whatever the camera's rotation.
    float nearZ = camPos.z + camera.nearClipPlane(), farZ = camPos.z + camera.farClipPlane();

    struct Item {
        Renderer* r;
        float distance;
    };
    // Kept between passes to reuse its storage. Draw must not start another pass on the same
    // thread, since that would clear the items being walked.
    static thread_local std::vector<Item> items;
    items.clear();
    for (Renderer* r : renderers_) {
        if (!r->DrawsInWorld() || r->IsDestroyRequested() || !r->isActiveAndEnabled())
            continue;
        GameObject* go = r->gameObject();
        int layer = go->layer();
        // Layers outside 0 to 31 have no bit in the mask, so they are not masked out.
        if (layer >= 0 && layer < 32 && !(mask & (1 << layer)))
            continue;
        float z = r->transform()->position().z;
        if (z < nearZ || z > farZ)
            continue;
        if (!ctx.perspective && !r->bounds().Intersects2D(view))
            continue;
        items.push_back({r, z - camPos.z});
    }
    // The stamp as last key leaves no ties, so the unstable sort still gives the same order every
    // frame.
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.r->sortingLayerValue_ != b.r->sortingLayerValue_)
            return a.r->sortingLayerValue_ < b.r->sortingLayerValue_;
        if (a.r->sortingOrder_ != b.r->sortingOrder_)
            return a.r->sortingOrder_ < b.r->sortingOrder_;
        if (a.distance != b.distance)
            return a.distance > b.distance;  // farther first
        return a.r->renderSeq_ < b.r->renderSeq_;
    });
    for (const Item& it : items) {
        it.r->Draw(list, ctx);
        // Set even if Draw adds no triangles: visible here means the renderer passed the culling.
        it.r->visible_ = true;
        ++stats_.renderers;
    }
    DrawCanvases(list, &camera, ctx);
    // Lifted so that the next pass or the screen canvases do not inherit this viewport.
    list.SetClip(std::nullopt);
}

void RenderService::DrawCanvases(RenderList& list, Camera* camera, const RenderContext& ctx) {
    sortedCanvases_.clear();
    for (const auto& e : canvases_) {
        Camera* target = e.drawer->CanvasCamera();
        if (target != camera || !e.drawer->IsCanvasVisible())
            continue;
        sortedCanvases_.push_back(e);
    }
    std::sort(sortedCanvases_.begin(), sortedCanvases_.end(),
              [](const CanvasEntry& a, const CanvasEntry& b) {
                  int la = a.drawer->CanvasSortingLayerValue(),
                      lb = b.drawer->CanvasSortingLayerValue();
                  if (la != lb)
                      return la < lb;
                  int oa = a.drawer->CanvasSortingOrder(), ob = b.drawer->CanvasSortingOrder();
                  if (oa != ob)
                      return oa < ob;
                  return a.seq < b.seq;
              });
    // This has to be a copy, because clip() returns a reference to the very value that a canvas
    // may change through SetClip.
    std::optional<PixelRect> passClip = list.clip();
    // A canvas may add or remove canvases while drawing; work from the copy above.
    for (const auto& e : sortedCanvases_) {
        e.drawer->DrawCanvas(list, ctx);
        list.SetClip(passClip);
        ++stats_.canvases;
    }
}

}  // namespace platform
