// Draws the mesh of the object's MeshFilter with its vertex colours, the renderer's
// colour and material, optionally over a texture.
#pragma once

#include "platform/render/renderer.h"

namespace platform {

class Texture2D;

class MeshRenderer : public Renderer {
  public:
    Color color() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    const Texture2D* texture() const { return texture_; }
    void SetTexture(const Texture2D* t) { texture_ = t; }

    Bounds bounds() const override;
    void Draw(RenderList& list, const RenderContext& ctx) override;

  private:
    Color color_ = Color::White();
    const Texture2D* texture_ = nullptr;
    std::vector<Vertex> scratch_;
    bool reportedInvalid_ = false;
};

}  // namespace platform
