// Base of every component that draws in world space: enabled switch (the component's),
// sorting layer and order, a shared material with per-instance copies, world bounds.
// Renderers are known to the world's RenderService from creation to destruction; each
// frame it draws those active and enabled, through every camera whose mask holds their
// object's layer, sorted by layer, order, then depth (farther first), then creation.
#pragma once

#include <memory>
#include <string>

#include "platform/core/component.h"
#include "platform/render/bounds.h"
#include "platform/render/material.h"
#include "platform/render/render_context.h"

namespace platform {

class RenderService;

class Renderer : public Component {
  public:
    ~Renderer() override;

    const std::string& sortingLayerName() const { return sortingLayerName_; }
    void SetSortingLayerName(std::string name);
    int sortingLayerValue() const { return sortingLayerValue_; }
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    // The material shared with others (never null: the kind's default).
    const std::shared_ptr<Material>& sharedMaterial() const { return sharedMaterial_; }
    void SetSharedMaterial(std::shared_ptr<Material> m);
    // This renderer's own copy, made from the shared one on first call.
    Material* material();
    bool HasInstanceMaterial() const { return ownsMaterial_; }

    // Axis-aligned box of what it draws, in world space.
    virtual Bounds bounds() const = 0;
    // Drawn by some camera in the last rendered frame.
    bool isVisible() const { return visible_; }

    // Appends this renderer's triangles for one camera pass.
    virtual void Draw(RenderList& list, const RenderContext& ctx) = 0;
    // False for renderers that draw elsewhere (a particle system on a canvas).
    virtual bool DrawsInWorld() const { return true; }

  protected:
    Renderer();
    explicit Renderer(std::shared_ptr<Material> defaultMaterial);

  private:
    friend class RenderService;
    std::string sortingLayerName_ = "Default";
    int sortingLayerValue_;
    int sortingOrder_ = 0;
    std::shared_ptr<Material> sharedMaterial_;
    bool ownsMaterial_ = false;
    bool visible_ = false;
    std::uint64_t renderSeq_ = 0;
    RenderService* service_ = nullptr;
};

}  // namespace platform
