// Sits on a camera and drives it from the live virtual camera: position, z rotation and
// orthographic size, blended over `blendTime` seconds (ease in-out) when the live one
// changes, plus the live camera's noise. Runs after everything else's LateUpdate.
#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/render/virtual_camera.h"

namespace platform {

class Camera;

enum class CameraBlendStyle { Cut, EaseInOut, Linear };

struct CameraBlendDefinition {
    CameraBlendStyle style = CameraBlendStyle::EaseInOut;
    float time = 0.5f;  // seconds
};

class CameraBrain : public Component {
  public:
    const CameraBlendDefinition& defaultBlend() const { return blend_; }
    void SetDefaultBlend(CameraBlendDefinition b) { blend_ = b; }
    bool ignoreTimeScale() const { return ignoreTimeScale_; }
    void SetIgnoreTimeScale(bool v) { ignoreTimeScale_ = v; }

    // The virtual camera the brain follows now (the live one), or nullptr.
    VirtualCamera* ActiveVirtualCamera() const { return active_.Get(); }
    bool IsBlending() const { return blendElapsed_ < blendDuration_; }
    // 0..1 progress of the running blend (1 when none).
    float BlendProgress() const;

    // The live virtual camera of the world now (the brain switches to it next frame).
    static VirtualCamera* FindLiveVirtualCamera();

    // Runs one brain step now (the component does it each frame).
    void ManualUpdate(float dt);

    int ExecutionOrder() const override { return 10000; }

  protected:
    void LateUpdate() override;

  private:
    struct State {
        Vector3 position;
        float rotation = 0;
        float orthographicSize = 5;
    };
    State Current() const;
    void Apply(const State& s);

    CameraBlendDefinition blend_;
    bool ignoreTimeScale_ = false;
    Ref<VirtualCamera> active_;
    State from_;
    float blendElapsed_ = 0;
    float blendDuration_ = 0;
    bool started_ = false;
};

}  // namespace platform
