// Helpers on components: painting an object's mesh in one colour, and world positions
// turned into positions on a canvas.
#pragma once

#include <cstdint>

#include "platform/core/math.h"
#include "platform/render/color32.h"

namespace platform {
class Camera;
class Canvas;
class Component;
}  // namespace platform

namespace game {

class ComponentExtensions {
  public:
    ComponentExtensions() = delete;

    // Every vertex of the object's own mesh in the colour; nothing without a mesh holder
    // or a mesh.
    static void ChangeMeshColor(platform::Component* component, platform::Color color);
    static void ChangeMeshColor(platform::Component* component, platform::Color32 color);
    // 0xRRGGBBAA.
    static void ChangeMeshColor(platform::Component* component, std::uint32_t colorCode);

    // The offset from the canvas centre, in canvas units, at which the camera (the main
    // camera when none is given) sees the world position; zero when there is no camera.
    static platform::Vector2 WorldToCanvas(const platform::Canvas* canvas,
                                           platform::Vector3 worldPosition,
                                           const platform::Camera* camera = nullptr);
    static platform::Vector2 WorldToRootCanvas(const platform::Canvas* canvas,
                                               platform::Vector3 worldPosition,
                                               const platform::Camera* camera = nullptr);
};

}  // namespace game
