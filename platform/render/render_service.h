// Draws the world each frame (the OnRender phase): for every base camera by depth, its
// world renderers sorted by layer and order and the canvases it owns, then its overlay
// stack the same way; then the screen-space overlay canvases by layer and order.
// Without a backend, or with the null backend, nothing is built.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/world_service.h"
#include "platform/render/i_canvas_drawer.h"
#include "platform/render/i_render_backend.h"
#include "platform/render/render_list.h"

namespace platform {

class World;
class Camera;
class Renderer;
class VirtualCamera;

struct RenderStats {
    int cameras = 0;
    int renderers = 0;  // drawn, over every pass
    int canvases = 0;
    std::size_t triangles = 0;
    std::size_t commands = 0;
};

class RenderService : public WorldService {
  public:
    explicit RenderService(World& world);
    ~RenderService() override;

    void SetBackend(std::shared_ptr<IRenderBackend> backend);
    IRenderBackend* backend() const { return backend_.get(); }

    // The target size: the backend's, else the application's screen size.
    int screenWidth() const;
    int screenHeight() const;

    // Builds the whole frame into `list` (cleared first) whatever the backend.
    void BuildFrame(RenderList& list);
    const RenderList& lastFrame() const { return list_; }
    const RenderStats& stats() const { return stats_; }

    void AddCanvasDrawer(ICanvasDrawer* canvas);
    void RemoveCanvasDrawer(ICanvasDrawer* canvas);

    // --- used by renderers, cameras and virtual cameras ---
    void Register(Renderer* r);
    void Unregister(Renderer* r);
    void Register(Camera* c);
    void Unregister(Camera* c);
    void Register(VirtualCamera* v);
    void Unregister(VirtualCamera* v);
    const std::vector<Camera*>& cameras() const { return cameras_; }
    const std::vector<VirtualCamera*>& virtualCameras() const { return virtualCameras_; }
    std::uint64_t NextStamp() { return ++stamp_; }

    void OnRender() override;
    void OnWorldShutdown() override;

  private:
    void DrawCameraPass(RenderList& list, Camera& camera, bool clear);
    void DrawCanvases(RenderList& list, Camera* camera, const RenderContext& ctx);

    World& world_;
    std::shared_ptr<IRenderBackend> backend_;
    std::vector<Renderer*> renderers_;
    std::vector<Camera*> cameras_;
    std::vector<VirtualCamera*> virtualCameras_;
    struct CanvasEntry {
        ICanvasDrawer* drawer;
        std::uint64_t seq;
    };
    std::vector<CanvasEntry> canvases_;
    std::vector<CanvasEntry> sortedCanvases_;
    RenderList list_;
    RenderStats stats_;
    std::uint64_t stamp_ = 0;
    bool smooth_ = true;
};

}  // namespace platform
