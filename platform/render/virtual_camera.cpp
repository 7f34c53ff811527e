/*
 * Keeps a virtual camera registered with the render service while it is enabled, stamped on each
 * enabling so that ties of priority can be settled.
 */
#include "platform/render/virtual_camera.h"

#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/render/camera_noise.h"
#include "platform/render/render_service.h"

namespace platform {

VirtualCamera::~VirtualCamera() {
    // The world or its service may already be gone at destruction, so both are looked up without
    // being required.
    if (World* w = World::TryCurrent())
        if (auto* s = w->FindService<RenderService>())
            s->Unregister(this);
}

void VirtualCamera::SetPriority(int p) {
    priority_ = p;
}

void VirtualCamera::OnEnable() {
    auto& service = World::Current().Service<RenderService>();
    activationStamp_ = service.NextStamp();
    service.Register(this);
}

void VirtualCamera::OnDisable() {
    if (auto* s = World::Current().FindService<RenderService>())
        s->Unregister(this);
}

CameraNoise* VirtualCamera::noise() const {
    return GetComponent<CameraNoise>();
}

CameraNoise* VirtualCamera::GetOrAddNoise() {
    if (CameraNoise* n = noise())
        return n;
    return gameObject()->AddComponent<CameraNoise>();
}

}  // namespace platform
