#include "platform/ui/graphic.h"

#include <vector>

#include "platform/core/game_object.h"
#include "platform/render/material.h"
#include "platform/render/render_list.h"
#include "platform/ui/rect_transform.h"

namespace platform {

void Graphic::Awake() { RectTransform::Of(gameObject()); }

RectTransform* Graphic::rectTransform() const { return RectTransform::Of(gameObject()); }

Canvas* Graphic::canvas() const { return rectTransform()->canvas(); }

void Graphic::SetSharedMaterial(std::shared_ptr<Material> m) {
    sharedMaterial_ = std::move(m);
    instanceMaterial_.reset();
}

std::shared_ptr<Material> Graphic::DefaultMaterial() const { return Material::DefaultSprite(); }

Material* Graphic::material() {
    if (!instanceMaterial_) {
        const auto& source = sharedMaterial_ ? sharedMaterial_ : DefaultMaterial();
        instanceMaterial_ = source->Clone();
    }
    return instanceMaterial_.get();
}

const Material* Graphic::materialForRendering() const {
    if (instanceMaterial_) return instanceMaterial_.get();
    return sharedMaterial_.get();
}

void Graphic::PopulateMesh(UiMesh& mesh) const {
    Rect r = rectTransform()->rect();
    Color c = DrawColor();
    mesh.AddQuad({{r.xMin(), r.yMin()}, {0, 1}, c}, {{r.xMin(), r.yMax()}, {0, 0}, c},
                 {{r.xMax(), r.yMax()}, {1, 0}, c}, {{r.xMax(), r.yMin()}, {1, 1}, c});
}

void Graphic::Draw(RenderList& list, const Affine2D& localToScreen, float alpha) {
    scratch_.Clear();
    PopulateMesh(scratch_);
    if (scratch_.Empty()) return;
    static thread_local std::vector<Vertex> vertices;
    static thread_local std::vector<std::uint32_t> indices;
    vertices.clear();
    indices.clear();
    bool visible = false;
    for (const auto& v : scratch_.vertices) {
        Color c = v.color;
        c.a *= alpha;
        visible = visible || c.a > 0;
        vertices.push_back({localToScreen.Apply(v.position), v.uv, Color32::FromColor(c)});
    }
    if (!visible) return;
    for (int i : scratch_.indices) indices.push_back(static_cast<std::uint32_t>(i));
    list.AddMesh(mainTexture(), vertices.data(), vertices.size(), indices.data(), indices.size(),
                 materialForRendering());
}

}  // namespace platform
