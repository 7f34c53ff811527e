// Text drawn in world space at its object's transform (score pop-ups, labels on the
// ring). The font size is in world units (the em height); layout is cached.
#pragma once

#include <memory>
#include <string>

#include "platform/render/renderer.h"
#include "platform/render/text_layout.h"

namespace platform {

class WorldText : public Renderer {
  public:
    WorldText();

    const std::string& text() const { return text_; }
    void SetText(std::string t) { text_ = std::move(t); }
    float fontSize() const { return fontSize_; }
    void SetFontSize(float worldUnits) { fontSize_ = worldUnits; }
    FontStyle fontStyle() const { return style_; }
    void SetFontStyle(FontStyle s) { style_ = s; }
    Color color() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    float alpha() const { return color_.a; }
    void SetAlpha(float a) { color_.a = a; }
    // The layout box in world units (width 0: one line per "\n", no wrapping); the box
    // is placed by `pivot` (0.5, 0.5: the object's position is the box centre).
    Vector2 boxSize() const { return box_; }
    void SetBoxSize(Vector2 size) { box_ = size; }
    Vector2 pivot() const { return pivot_; }
    void SetPivot(Vector2 p) { pivot_ = p; }
    HorizontalAlignment horizontalAlignment() const { return horizontal_; }
    void SetHorizontalAlignment(HorizontalAlignment a) { horizontal_ = a; }
    VerticalAlignment verticalAlignment() const { return vertical_; }
    void SetVerticalAlignment(VerticalAlignment a) { vertical_ = a; }
    float characterSpacing() const { return characterSpacing_; }
    void SetCharacterSpacing(float s) { characterSpacing_ = s; }

    // The laid-out text size in world units (at the current settings).
    Vector2 preferredSize() const;

    Bounds bounds() const override;
    void Draw(RenderList& list, const RenderContext& ctx) override;

  private:
    std::shared_ptr<const TextLayoutResult> Layout(float rasterScale) const;
    Affine2D TextToWorld(const TextLayoutResult& layout) const;

    std::string text_;
    float fontSize_ = 0.5f;
    FontStyle style_ = FontStyle::Normal;
    Color color_ = Color::White();
    Vector2 box_{};
    Vector2 pivot_{0.5f, 0.5f};
    HorizontalAlignment horizontal_ = HorizontalAlignment::Center;
    VerticalAlignment vertical_ = VerticalAlignment::Middle;
    float characterSpacing_ = 0;
};

}  // namespace platform
