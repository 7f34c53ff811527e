// An endless shine sweep across the image on the same object: a private copy of its
// material (made once per component, released with it) whose "_ShineLocation" runs from
// 0 to 1 over and over while the component is enabled.
#pragma once

#include <memory>

#include "platform/core/component.h"
#include "platform/tween/loop_type.h"
#include "platform/tween/tween.h"

namespace platform {
class Image;
class Material;
}  // namespace platform

namespace game {

class ShineEffect final : public platform::Component {
  public:
    static const int ShineLocation;

    float duration = 4;  // seconds of one sweep
    // Carried on the component; the sweep does not read them.
    float delay = 2;
    platform::LoopType loopType = platform::LoopType::Restart;

    platform::Image* ShineableImage() const;
    void DoShine();

    bool IsShining() const { return _shineSeq.IsPlaying(); }
    const platform::Material* ShineMaterial() const { return material_.get(); }

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    platform::Tween _shineSeq;
    std::shared_ptr<platform::Material> material_;
    std::shared_ptr<platform::Material> original_;
};

}  // namespace game
