/*
 * Builds tweens from a getter, a setter, an end value and a duration, one small function per
 * animated property. Each first rejects a null thing through Missing, then binds the tween to that
 * thing with SetTarget. This binding matters because the lambdas capture a plain pointer and do
 * not check it themselves. The material tween differs: a Material is shared, so it is captured
 * weakly and tied by id and an optional owner instead.
 */
#include "platform/ui/tween_shortcuts.h"

#include "platform/core/log.h"

namespace platform {
namespace {

// A shortcut on a missing thing does nothing and reads as inactive.
bool Missing(const void* p, const char* what) {
    // Returns true for null after logging the shortcut's name, so the caller can hand back an
    // empty Tween before any lambda captures the pointer.
    if (p)
        return false;
    Log::Errorf("Tweens: {} has nothing to animate", what);
    return true;
}

}  // namespace

Tween TweenColor(Graphic* g, Color to, float duration) {
    if (Missing(g, "TweenColor"))
        return {};
    // The target must be the same object the lambdas capture, since it is what ends the tween when
    // that object goes away.
    return Tweens::To([g] { return g->color(); }, [g](Color c) { g->SetColor(c); }, to, duration)
        .SetTarget(g);
}

Tween TweenAlpha(Graphic* g, float to, float duration) {
    if (Missing(g, "TweenAlpha"))
        return {};
    return Tweens::To([g] { return g->alpha(); }, [g](float a) { g->SetAlpha(a); }, to, duration)
        .SetTarget(g);
}

Tween TweenColor(SpriteRenderer* r, Color to, float duration) {
    if (Missing(r, "TweenColor"))
        return {};
    return Tweens::To([r] { return r->color(); }, [r](Color c) { r->SetColor(c); }, to, duration)
        .SetTarget(r);
}

Tween TweenAlpha(SpriteRenderer* r, float to, float duration) {
    if (Missing(r, "TweenAlpha"))
        return {};
    // The renderer's alpha is read out of its colour but written through SetAlpha, which takes
    // only the alpha.
    return Tweens::To([r] { return r->color().a; }, [r](float a) { r->SetAlpha(a); }, to, duration)
        .SetTarget(r);
}

Tween TweenFillAmount(Image* image, float to, float duration) {
    if (Missing(image, "TweenFillAmount"))
        return {};
    return Tweens::To([image] { return image->fillAmount(); },
                      [image](float f) { image->SetFillAmount(f); }, to, duration)
        .SetTarget(image);
}

Tween TweenCharacterSpacing(Text* text, float to, float duration) {
    if (Missing(text, "TweenCharacterSpacing"))
        return {};
    return Tweens::To([text] { return text->characterSpacing(); },
                      [text](float s) { text->SetCharacterSpacing(s); }, to, duration)
        .SetTarget(text);
}

Tween TweenColor(WorldText* text, Color to, float duration) {
    if (Missing(text, "TweenColor"))
        return {};
    return Tweens::To([text] { return text->color(); }, [text](Color c) { text->SetColor(c); }, to,
                      duration)
        .SetTarget(text);
}

Tween TweenAlpha(WorldText* text, float to, float duration) {
    if (Missing(text, "TweenAlpha"))
        return {};
    return Tweens::To([text] { return text->alpha(); }, [text](float a) { text->SetAlpha(a); }, to,
                      duration)
        .SetTarget(text);
}

Tween TweenCharacterSpacing(WorldText* text, float to, float duration) {
    if (Missing(text, "TweenCharacterSpacing"))
        return {};
    return Tweens::To([text] { return text->characterSpacing(); },
                      [text](float s) { text->SetCharacterSpacing(s); }, to, duration)
        .SetTarget(text);
}

Tween TweenAlpha(CanvasGroup* group, float to, float duration) {
    if (Missing(group, "TweenAlpha"))
        return {};
    return Tweens::To([group] { return group->alpha(); }, [group](float a) { group->SetAlpha(a); },
                      to, duration)
        .SetTarget(group);
}

Tween TweenAnchoredPosition(RectTransform* rect, Vector2 to, float duration, bool snapping) {
    if (Missing(rect, "TweenAnchoredPosition"))
        return {};
    // The whole vector is animated, so this tween writes both axes at every update. To move one
    // axis while something else drives the other, use the X or Y variant.
    return Tweens::To([rect] { return rect->anchoredPosition(); },
                      [rect](Vector2 p) { rect->SetAnchoredPosition(p); }, to, duration)
        .SetTarget(rect)
        .SetSnapping(snapping);
}

Tween TweenAnchoredPositionX(RectTransform* rect, float to, float duration, bool snapping) {
    if (Missing(rect, "TweenAnchoredPositionX"))
        return {};
    return Tweens::To([rect] { return rect->anchoredPosition().x; },
                      [rect](float x) {
                          // The position is read again at each update and only x is replaced, so a
                          // Y tween or a direct change of y can run at the same time without being
                          // overwritten.
                          Vector2 p = rect->anchoredPosition();
                          p.x = x;
                          rect->SetAnchoredPosition(p);
                      },
                      to, duration)
        .SetTarget(rect)
        .SetSnapping(snapping);
}

Tween TweenAnchoredPositionY(RectTransform* rect, float to, float duration, bool snapping) {
    if (Missing(rect, "TweenAnchoredPositionY"))
        return {};
    return Tweens::To([rect] { return rect->anchoredPosition().y; },
                      [rect](float y) {
                          // The mirror of the X variant: the current x is kept, so both can
                          // animate one rectangle together.
                          Vector2 p = rect->anchoredPosition();
                          p.y = y;
                          rect->SetAnchoredPosition(p);
                      },
                      to, duration)
        .SetTarget(rect)
        .SetSnapping(snapping);
}

Tween TweenSize(RectTransform* rect, Vector2 to, float duration, bool snapping) {
    if (Missing(rect, "TweenSize"))
        return {};
    // This animates the size delta, which equals the rectangle's real size only while its anchors
    // coincide; with stretched anchors it is the difference from the anchored area.
    return Tweens::To([rect] { return rect->sizeDelta(); },
                      [rect](Vector2 s) { rect->SetSizeDelta(s); }, to, duration)
        .SetTarget(rect)
        .SetSnapping(snapping);
}

Tween TweenOrthographicSize(Camera* camera, float to, float duration) {
    if (Missing(camera, "TweenOrthographicSize"))
        return {};
    return Tweens::To([camera] { return camera->orthographicSize(); },
                      [camera](float s) { camera->SetOrthographicSize(s); }, to, duration)
        .SetTarget(camera);
}

Tween TweenMaterialFloat(const std::shared_ptr<Material>& material, std::string property, float to,
                         float duration, const Object* owner) {
    // Checked before the weak pointer is made, because an empty one would look just like a
    // material released later.
    if (Missing(material.get(), "TweenMaterialFloat"))
        return {};
    // The name is resolved to an id once, so the lambdas need neither the string nor a lookup by
    // name per update.
    const int id = Material::PropertyToID(property);
    // Capturing the shared pointer itself would keep the material alive for as long as the tween
    // exists.
    std::weak_ptr<Material> weak = material;
    // A material released by everyone else is no longer drawn: the tween leaves it be.
    return Tweens::To(
               [weak, id] {
                   auto m = weak.lock();
                   // The getter has to return something once the material is gone; 0 is harmless
                   // because the setter then writes nothing.
                   return m ? m->GetFloat(id) : 0.0f;
               },
               [weak, id](float v) {
                   if (auto m = weak.lock())
                       m->SetFloat(id, v);
               },
               to, duration)
        .SetId(material.get())
        .SetOwner(owner);
}

}  // namespace platform
