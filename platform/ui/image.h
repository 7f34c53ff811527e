// A picture in the UI: a sprite (or a plain rectangle without one) tinted by the colour,
// drawn whole, nine-sliced, or filled part-way (horizontal, vertical, radial 360).
#pragma once

#include <string_view>

#include "platform/ui/graphic.h"
#include "platform/ui/i_layout_element.h"
#include "platform/ui/image_geometry.h"

namespace platform {

class Sprite;

class Image : public Graphic, public ILayoutElement {
  public:
    enum class Type { Simple, Sliced, Filled };

    const Sprite* sprite() const { return sprite_; }
    void SetSprite(const Sprite* s) { sprite_ = s; }
    // By its name in the shape atlas; an unknown name logs an error and keeps the sprite.
    void SetSprite(std::string_view atlasName);

    Type type() const { return type_; }
    void SetType(Type t) { type_ = t; }
    bool preserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool v) { preserveAspect_ = v; }
    bool fillCenter() const { return fillCenter_; }
    void SetFillCenter(bool v) { fillCenter_ = v; }
    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod m) { fillMethod_ = m; }
    // 0..1 (clamped).
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float a) { fillAmount_ = mathf::Clamp01(a); }
    // A FillOrigin for the linear methods, a RadialOrigin for the radial one.
    int fillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int o) { fillOrigin_ = o; }
    bool fillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool v) { fillClockwise_ = v; }
    // Divides the sprite's slice borders (2: corners half as large).
    float pixelsPerUnitMultiplier() const { return ppuMultiplier_; }
    void SetPixelsPerUnitMultiplier(float m) { ppuMultiplier_ = m > 0 ? m : 1; }

    // The sprite's size in design units (100 sprite pixels a world unit).
    Vector2 NativeSize() const;
    // Sizes the rectangle to the sprite.
    void SetNativeSize();

    void PopulateMesh(UiMesh& mesh) const override;
    const Texture2D* mainTexture() const override;

    float preferredWidth() const override { return NativeSize().x; }
    float preferredHeight() const override { return NativeSize().y; }

  private:
    const Sprite* sprite_ = nullptr;
    Type type_ = Type::Simple;
    bool preserveAspect_ = false;
    bool fillCenter_ = true;
    FillMethod fillMethod_ = FillMethod::Radial360;
    float fillAmount_ = 1;
    int fillOrigin_ = 0;
    bool fillClockwise_ = true;
    float ppuMultiplier_ = 1;
};

}  // namespace platform
