// A virtual camera: a wanted view (its object's position and z rotation, an
// orthographic size) that the main camera's brain follows while it is the live one.
// Live = the highest priority among the active and enabled virtual cameras; on a tie
// the one switched on last. An optional CameraNoise on the same object shakes it.
#pragma once

#include <cstdint>

#include "platform/core/component.h"

namespace platform {

class CameraNoise;

class VirtualCamera : public Component {
  public:
    ~VirtualCamera() override;

    int priority() const { return priority_; }
    void SetPriority(int p);
    float orthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float s) { orthographicSize_ = s; }

    // The noise component on the same object, or nullptr.
    CameraNoise* noise() const;
    // The noise component, added when missing.
    CameraNoise* GetOrAddNoise();

    // When it last became active and enabled, for ties of priority.
    std::uint64_t activationStamp() const { return activationStamp_; }

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    int priority_ = 10;
    float orthographicSize_ = 5;
    std::uint64_t activationStamp_ = 0;
};

}  // namespace platform
