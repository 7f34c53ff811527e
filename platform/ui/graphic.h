// Base of every visible UI element (images, texts): a colour, a material, whether it
// takes taps, and the geometry it draws inside its rectangle.
#pragma once

#include <memory>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/render/affine2d.h"
#include "platform/ui/ui_mesh.h"

namespace platform {

class Canvas;
class Material;
class RectTransform;
class RenderList;
class Texture2D;

class Graphic : public Component {
  public:
    Color color() const { return color_; }
    virtual void SetColor(Color c) { color_ = c; }
    float alpha() const { return color_.a; }
    void SetAlpha(float a) { SetColor(color_.WithAlpha(a)); }

    // Whether taps can land on it (an invisible element still takes them).
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool v) { raycastTarget_ = v; }

    // A state colour laid over the colour by controls (pressed, disabled), kept apart
    // from the colour so that tweens of the colour and the control's state do not fight.
    Color tint() const { return tint_; }
    void SetTint(Color c) { tint_ = c; }
    // The colour drawn: colour x tint (alpha of canvas groups comes on top).
    Color DrawColor() const {
        return {color_.r * tint_.r, color_.g * tint_.g, color_.b * tint_.b, color_.a * tint_.a};
    }

    // The material shared with other graphics (null: the default of its kind).
    const std::shared_ptr<Material>& sharedMaterial() const { return sharedMaterial_; }
    void SetSharedMaterial(std::shared_ptr<Material> m);
    // This graphic's own copy, made from the shared one (or the default) on first call;
    // graphics that shared the material are not affected by changes to it.
    Material* material();
    // What is drawn with: the own copy, else the shared one, else null.
    const Material* materialForRendering() const;

    RectTransform* rectTransform() const;
    // The nearest canvas on this object or above it.
    Canvas* canvas() const;

    // The triangles to draw, in local space, coloured with DrawColor().
    virtual void PopulateMesh(UiMesh& mesh) const;
    // The texture the mesh's UVs refer to (null: plain colour).
    virtual const Texture2D* mainTexture() const { return nullptr; }
    // A finer test than the rectangle, for a point in local space.
    virtual bool IsRaycastLocationValid(Vector2 /*local*/) const { return true; }

    // Appends its triangles; `localToScreen` maps its local space to screen pixels and
    // `alpha` is the canvas groups' alpha.
    virtual void Draw(RenderList& list, const Affine2D& localToScreen, float alpha);

  protected:
    void Awake() override;
    void OnDestroy() override;
    // The default material of the kind when nothing is shared (text has its own).
    virtual std::shared_ptr<Material> DefaultMaterial() const;

  private:
    Color color_ = Color::White();
    Color tint_ = Color::White();
    bool raycastTarget_ = true;
    std::shared_ptr<Material> sharedMaterial_;
    std::shared_ptr<Material> instanceMaterial_;
    mutable Ref<RectTransform> rect_;
    UiMesh scratch_;
};

}  // namespace platform
