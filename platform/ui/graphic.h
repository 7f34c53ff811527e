// Base of every visible UI element (images, texts): a colour, whether it takes taps, and
// the geometry it draws inside its rectangle.
#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/ui/ui_mesh.h"

namespace platform {

class Canvas;
class RectTransform;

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

    RectTransform* rectTransform() const;
    // The nearest canvas on this object or above it.
    Canvas* canvas() const;

    // The triangles to draw, in local space, coloured with DrawColor().
    virtual void PopulateMesh(UiMesh& mesh) const;
    // A finer test than the rectangle, for a point in local space.
    virtual bool IsRaycastLocationValid(Vector2 /*local*/) const { return true; }

    // The size its content would like (a sprite's size, a text's extent).
    virtual Vector2 PreferredSize() const;

protected:
    void Awake() override;

private:
    Color color_ = Color::White();
    Color tint_ = Color::White();
    bool raycastTarget_ = true;
};

}  // namespace platform
