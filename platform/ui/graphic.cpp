/*
 * Turns a UI element into triangles on the render list. A graphic registers with the UI system
 * when it wakes and leaves it when destroyed. Draw() asks PopulateMesh() for geometry in local
 * space, maps it to the screen and hands it over with the texture and material, so a subclass can
 * change the shape alone by overriding PopulateMesh().
 */
#include "platform/ui/graphic.h"

#include <cmath>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/render/material.h"
#include "platform/render/render_list.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"

namespace platform {

void Graphic::Awake() {
    rect_ = RectTransform::Of(gameObject());
    World::Current().Service<UiSystem>().Track(this);
}

void Graphic::OnDestroy() {
    // The UI system may already be gone at this point, so the lookup must allow for null.
    if (auto* ui = World::Current().FindService<UiSystem>())
        ui->Untrack(this);
}

RectTransform* Graphic::rectTransform() const {
    // The cached reference can be empty, for instance before Awake(), and is then looked up again.
    if (RectTransform* r = rect_.Get())
        return r;
    rect_ = RectTransform::Of(gameObject());
    return rect_.Get();
}

Canvas* Graphic::canvas() const {
    return rectTransform()->canvas();
}

void Graphic::SetSharedMaterial(std::shared_ptr<Material> m) {
    sharedMaterial_ = std::move(m);
    // The own copy would otherwise keep hiding the new shared material. Pointers handed out
    // earlier by material() must not be used after this.
    instanceMaterial_.reset();
}

std::shared_ptr<Material> Graphic::DefaultMaterial() const {
    return Material::DefaultSprite();
}

Material* Graphic::material() {
    if (!instanceMaterial_) {
        // The conditional yields a temporary, which the const reference keeps alive until the
        // clone is made.
        const auto& source = sharedMaterial_ ? sharedMaterial_ : DefaultMaterial();
        instanceMaterial_ = source->Clone();
    }
    return instanceMaterial_.get();
}

const Material* Graphic::materialForRendering() const {
    if (instanceMaterial_)
        return instanceMaterial_.get();
    return sharedMaterial_.get();
}

void Graphic::PopulateMesh(UiMesh& mesh) const {
    Rect r = rectTransform()->rect();
    Color c = DrawColor();
    // The texture's v runs against local y: the yMin edge gets v 1 and the yMax edge v 0.
    mesh.AddQuad({{r.xMin(), r.yMin()}, {0, 1}, c}, {{r.xMin(), r.yMax()}, {0, 0}, c},
                 {{r.xMax(), r.yMax()}, {1, 0}, c}, {{r.xMax(), r.yMin()}, {1, 1}, c});
}

void Graphic::Draw(RenderList& list, const Affine2D& localToScreen, float alpha) {
    scratch_.Clear();
    PopulateMesh(scratch_);
    if (scratch_.Empty())
        return;
    // Shared by the graphics drawn on a thread to reuse their memory; the contents last only until
    // the next Draw().
    static thread_local std::vector<Vertex> vertices;
    static thread_local std::vector<std::uint32_t> indices;
    vertices.clear();
    indices.clear();
    bool visible = false;
    // Unrotated elements land on whole pixels: pieces that share an edge (the nine parts
    // of a sliced image) then leave no seam between them.
    bool snap = std::fabs(localToScreen.b) < 1e-6f && std::fabs(localToScreen.c) < 1e-6f;
    for (const auto& v : scratch_.vertices) {
        Color c = v.color;
        c.a *= alpha;
        // One vertex that is not fully transparent is enough to draw the whole mesh.
        visible = visible || c.a > 0;
        Vector2 p = localToScreen.Apply(v.position);
        if (snap)
            p = {std::round(p.x), std::round(p.y)};
        vertices.push_back({p, v.uv, Color32::FromColor(c)});
    }
    if (!visible)
        return;
    for (int i : scratch_.indices)
        indices.push_back(static_cast<std::uint32_t>(i));
    list.AddMesh(mainTexture(), vertices.data(), vertices.size(), indices.data(), indices.size(),
                 materialForRendering());
}

}  // namespace platform
