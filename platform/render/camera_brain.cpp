/*
 * Drives the camera on its own object from whichever virtual camera is live. Each update picks the
 * live one, starts a blend from the present pose if the choice has changed, mixes that pose with
 * the target, adds noise and writes the result to the transform and Camera. With no live virtual
 * camera the pose is left alone.
 */
#include "platform/render/camera_brain.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/render/camera_noise.h"
#include "platform/render/render_service.h"

namespace platform {

VirtualCamera* CameraBrain::FindLiveVirtualCamera() {
    World* w = World::TryCurrent();
    if (!w)
        return nullptr;
    VirtualCamera* best = nullptr;
    for (VirtualCamera* v : w->Service<RenderService>().virtualCameras()) {
        if (v->IsDestroyRequested() || !v->isActiveAndEnabled())
            continue;
        // Highest priority wins; among equals, the one with the larger activation stamp.
        if (!best || v->priority() > best->priority() ||
            (v->priority() == best->priority() && v->activationStamp() > best->activationStamp()))
            best = v;
    }
    return best;
}

float CameraBrain::BlendProgress() const {
    // Also keeps a cut, whose duration is 0, from dividing by zero.
    if (blendDuration_ <= 0)
        return 1;
    return std::clamp(blendElapsed_ / blendDuration_, 0.0f, 1.0f);
}

CameraBrain::State CameraBrain::Current() const {
    State s;
    Transform* t = transform();
    s.position = t->position();
    s.rotation = t->rotation();
    if (auto* cam = GetComponent<Camera>())
        s.orthographicSize = cam->orthographicSize();
    return s;
}

void CameraBrain::Apply(const State& s) {
    Transform* t = transform();
    t->SetPosition(s.position);
    t->SetRotation(s.rotation);
    if (auto* cam = GetComponent<Camera>())
        cam->SetOrthographicSize(s.orthographicSize);
}

void CameraBrain::LateUpdate() {
    ManualUpdate(ignoreTimeScale_ ? Time::unscaledDeltaTime() : Time::deltaTime());
}

void CameraBrain::ManualUpdate(float dt) {
    VirtualCamera* live = FindLiveVirtualCamera();
    if (!live) {
        // Forgetting the active one makes the next live camera count as a change, so it gets a
        // fresh blend.
        active_.Reset();
        return;
    }
    // The camera keeps its own depth; a virtual camera places it in x and y only.
    float z = transform()->position().z;
    if (live != active_.Get()) {
        bool first = !started_;
        started_ = true;
        // Taken from the transform, so a switch in the middle of a blend goes on from where the
        // camera is now. The very first virtual camera is taken at once, without a blend.
        from_ = Current();
        active_ = live;
        blendElapsed_ = 0;
        blendDuration_ = (first || blend_.style == CameraBlendStyle::Cut) ? 0 : blend_.time;
    } else {
        blendElapsed_ += dt;
    }
    State target;
    Vector3 p = live->transform()->position();
    target.position = {p.x, p.y, z};
    target.rotation = live->transform()->rotation();
    target.orthographicSize = live->orthographicSize();

    CameraNoise* noise = live->noise();
    if (noise && noise->isActiveAndEnabled())
        noise->Advance(dt);

    State out = target;
    if (blendElapsed_ < blendDuration_) {
        float t = BlendProgress();
        // Smoothstep, slow at both ends: 0.25 becomes 0.0625 * 2.5, about 0.156, and 0.5 stays
        // 0.5.
        if (blend_.style == CameraBlendStyle::EaseInOut)
            t = t * t * (3 - 2 * t);
        out.position = Vector3::Lerp(from_.position, target.position, t);
        // from_ holds the depth at the time of the switch; the present depth replaces the mix.
        out.position.z = z;
        out.rotation = from_.rotation + (target.rotation - from_.rotation) * t;
        out.orthographicSize =
            from_.orthographicSize + (target.orthographicSize - from_.orthographicSize) * t;
    }
    // Added after the blend, so the noise acts at full strength even while blending.
    if (noise && noise->isActiveAndEnabled()) {
        out.position += noise->PositionOffset();
        out.rotation += noise->RotationOffset();
    }
    Apply(out);
}

}  // namespace platform
