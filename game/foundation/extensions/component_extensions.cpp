/*
 * Paints a whole mesh in one colour and finds where a world position falls on a canvas. The colour
 * overloads convert their argument and end in the one that takes a Color; the canvas lookup goes
 * through the camera's viewport, and the root version only swaps the canvas first.
 */
#include "game/foundation/extensions/component_extensions.h"

#include "game/foundation/math/integer_extensions.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_filter.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace game {

void ComponentExtensions::ChangeMeshColor(platform::Component* component, platform::Color color) {
    if (!component)
        return;
    auto* holder = component->GetComponent<platform::MeshFilter>();
    if (!holder)
        return;
    // The holder's own mesh is asked for, not sharedMesh(), so that other users of the shared mesh
    // keep their colours.
    platform::Mesh* mesh = holder->mesh();
    if (!mesh)
        return;
    // The old colours are replaced outright, one entry for each vertex, so the colour list always
    // matches the vertex list in length.
    mesh->colors.assign(mesh->vertices.size(), color);
}

void ComponentExtensions::ChangeMeshColor(platform::Component* component, platform::Color32 color) {
    ChangeMeshColor(component, color.ToColor());
}

void ComponentExtensions::ChangeMeshColor(platform::Component* component, std::uint32_t colorCode) {
    ChangeMeshColor(component, IntegerExtensions::ToColor(colorCode));
}

platform::Vector2 ComponentExtensions::WorldToCanvas(const platform::Canvas* canvas,
                                                     platform::Vector3 worldPosition,
                                                     const platform::Camera* camera) {
    if (!camera)
        camera = platform::Camera::main();
    if (!camera || !canvas || !canvas->rectTransform())
        return {};
    platform::Vector3 vp = camera->WorldToViewportPoint(worldPosition);
    platform::Vector2 size = canvas->rectTransform()->sizeDelta();
    // Viewport 0..1 is stretched to the canvas size and moved so that the centre is zero: at width
    // 1080, vp.x = 0.75 gives 810 - 540 = 270. Positions outside the view are not clamped and fall
    // beyond half the size.
    return {vp.x * size.x - size.x / 2, vp.y * size.y - size.y / 2};
}

platform::Vector2 ComponentExtensions::WorldToRootCanvas(const platform::Canvas* canvas,
                                                         platform::Vector3 worldPosition,
                                                         const platform::Camera* camera) {
    if (!canvas)
        return {};
    // A null root canvas needs no test here, because WorldToCanvas answers it with zero.
    return WorldToCanvas(canvas->rootCanvas(), worldPosition, camera);
}

}  // namespace game
