/*
 * Converts points between world, viewport and screen space, and looks cameras up in the current
 * world. World and screen meet in viewport space: pixelRect gives the scale on the screen side,
 * HalfHeight and aspect on the world side. The distance z is carried through each step, because a
 * perspective view needs it to find the way back. Cameras register with the world's RenderService
 * when constructed, and the lookups walk that service's list.
 */
#include "platform/render/camera.h"

#include <cmath>

#include "platform/core/application.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/render/render_service.h"

namespace platform {
namespace {
Vector2 RotateBy(Vector2 v, float degrees) {
    float r = degrees * kDeg2Rad, c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}
}  // namespace

Camera::Camera() {
    if (World* w = World::TryCurrent())
        w->Service<RenderService>().Register(this);
}

Camera::~Camera() {
    if (service_)
        service_->Unregister(this);
}

// Scales the normalised rectangle by the target size: {0.5, 0, 0.5, 1} on 1920 x 1080 gives {960,
// 0, 960, 1080}. Without a service the application's screen size is used.
Rect Camera::pixelRect() const {
    float w = static_cast<float>(service_ ? service_->screenWidth() : Application::screenWidth());
    float h = static_cast<float>(service_ ? service_->screenHeight() : Application::screenHeight());
    return {rect_.x * w, rect_.y * h, rect_.width * w, rect_.height * h};
}

int Camera::pixelWidth() const {
    return static_cast<int>(std::lround(pixelRect().width));
}
int Camera::pixelHeight() const {
    return static_cast<int>(std::lround(pixelRect().height));
}

float Camera::aspect() const {
    // Zero or less means not set, so the ratio follows the pixel rectangle.
    if (aspect_ > 0)
        return aspect_;
    Rect r = pixelRect();
    return r.height > 0 ? r.width / r.height : 1.0f;
}

// Half the view's height in world units at distance z.
static float HalfHeight(const Camera& c, float z) {
    if (c.orthographic())
        return c.orthographicSize();
    // At 60 degrees and z = 10 this is 10 * tan(30°), about 5.77.
    return z * std::tan(c.fieldOfView() * 0.5f * kDeg2Rad);
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    Transform* t = transform();
    Vector3 cam = t->position();
    // Undoes the camera's position first and its rotation second; ViewportToWorldPoint applies
    // them in the opposite order. With orthographic size 5 and aspect 2, a point 5 to the right of
    // an unturned camera lands at 5 / 20 + 0.5 = 0.75.
    Vector2 local = RotateBy({world.x - cam.x, world.y - cam.y}, -t->rotation());
    float z = world.z - cam.z;
    float halfH = HalfHeight(*this, z);
    float halfW = halfH * aspect();
    // In perspective the view shrinks to a point at the camera's own plane; the centre is returned
    // instead of dividing by zero.
    if (std::fabs(halfH) < 1e-9f)
        return {0.5f, 0.5f, z};
    return {local.x / (2 * halfW) + 0.5f, local.y / (2 * halfH) + 0.5f, z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 vp) const {
    Transform* t = transform();
    Vector3 cam = t->position();
    float halfH = HalfHeight(*this, vp.z);
    float halfW = halfH * aspect();
    Vector2 local{(vp.x - 0.5f) * 2 * halfW, (vp.y - 0.5f) * 2 * halfH};
    Vector2 w = RotateBy(local, t->rotation());
    return {cam.x + w.x, cam.y + w.y, cam.z + vp.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 vp) const {
    Rect r = pixelRect();
    return {r.x + vp.x * r.width, r.y + vp.y * r.height, vp.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 s) const {
    Rect r = pixelRect();
    // An empty pixel rectangle gives 0 instead of a division by zero.
    return {r.width > 0 ? (s.x - r.x) / r.width : 0, r.height > 0 ? (s.y - r.y) / r.height : 0,
            s.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

float Camera::WorldUnitsPerPixel(float z) const {
    Rect r = pixelRect();
    return r.height > 0 ? 2 * HalfHeight(*this, z) / r.height : 0;
}

Camera* Camera::main() {
    for (Camera* c : allCameras())
        if (c->gameObject()->CompareTag("MainCamera"))
            return c;
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    World* w = World::TryCurrent();
    if (!w)
        return out;
    for (Camera* c : w->Service<RenderService>().cameras())
        if (c->isActiveAndEnabled() && !c->IsDestroyRequested())
            out.push_back(c);
    return out;
}

Camera* Camera::FindByTag(std::string_view tag, bool last) {
    Camera* found = nullptr;
    World* w = World::TryCurrent();
    if (!w)
        return nullptr;
    for (Camera* c : w->Service<RenderService>().cameras()) {
        if (c->IsDestroyRequested() || !c->gameObject()->activeInHierarchy())
            continue;
        if (!c->gameObject()->CompareTag(tag))
            continue;
        found = c;
        // With last set the loop runs on, and each later match replaces the one before.
        if (!last)
            break;
    }
    return found;
}

}  // namespace platform
