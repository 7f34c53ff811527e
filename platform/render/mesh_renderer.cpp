/*
 * Turns the mesh of the object's MeshFilter into screen-space vertices for the render list. Draw
 * and bounds build the same transform from position, rotation and scale, so the box follows what
 * is drawn. The mesh is read afresh on each call, so edits to it show in the next frame.
 */
#include "platform/render/mesh_renderer.h"

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/transform.h"
#include "platform/render/mesh_filter.h"

namespace platform {

// Without a mesh or vertices this is a zero-size box at the object's position. Otherwise every
// vertex is transformed, since turning the local box instead would give a looser fit.
Bounds MeshRenderer::bounds() const {
    Transform* t = transform();
    auto* filter = GetComponent<MeshFilter>();
    Vector3 pos = t->position();
    if (!filter || !filter->sharedMesh() || filter->sharedMesh()->vertices.empty())
        return {pos, {}};
    Affine2D m = Affine2D::TRS(pos, t->rotation(), t->lossyScale());
    const Mesh& mesh = *filter->sharedMesh();
    Vector2 first = m.Apply(mesh.vertices[0]);
    Bounds b({first.x, first.y, pos.z}, {});
    for (const auto& v : mesh.vertices) {
        Vector2 p = m.Apply(v);
        b.Encapsulate(Vector3{p.x, p.y, pos.z + v.z});
    }
    return b;
}

void MeshRenderer::Draw(RenderList& list, const RenderContext& ctx) {
    auto* filter = GetComponent<MeshFilter>();
    if (!filter || !filter->sharedMesh())
        return;
    const Mesh& mesh = *filter->sharedMesh();
    if (mesh.vertices.empty() || mesh.triangles.empty())
        return;
    // Must come before the loop below, which indexes colours and uvs by vertex without further
    // checks.
    if (!mesh.IsValid()) {
        // Bad geometry is skipped, not drawn out of bounds; said once, not every frame.
        if (!reportedInvalid_)
            Log::Errorf("Mesh '{}' on '{}' has mismatched colours, uvs or indices; not drawn",
                        mesh.name, gameObject()->name());
        reportedInvalid_ = true;
        return;
    }
    // A valid mesh rearms the message, so a later break is reported again.
    reportedInvalid_ = false;
    Transform* t = transform();
    Vector3 pos = t->position();
    Affine2D m = Affine2D::TRS(pos, t->rotation(), t->lossyScale());
    // Kept as a member so that its storage is reused from frame to frame.
    scratch_.resize(mesh.vertices.size());
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        Vector2 w = m.Apply(mesh.vertices[i]);
        Color c = mesh.colors.empty() ? Color::White() : mesh.colors[i];
        // Vertex colour times renderer colour; the material is passed on to AddMesh rather than
        // applied here.
        c = {c.r * color_.r, c.g * color_.g, c.b * color_.b, c.a * color_.a};
        // The transform is two-dimensional, so z is only added: rotation and scale leave it alone.
        scratch_[i].position = ctx.WorldToScreen({w.x, w.y, pos.z + mesh.vertices[i].z});
        scratch_[i].uv = mesh.uv.empty() ? Vector2{} : mesh.uv[i];
        scratch_[i].color = Color32::FromColor(c);
    }
    list.AddMesh(texture_, scratch_.data(), scratch_.size(), mesh.triangles.data(),
                 mesh.triangles.size(), sharedMaterial().get());
}

}  // namespace platform
