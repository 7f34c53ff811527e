// The bar towards the next score skin: the share of the score needed for one skin made
// since the last claim. In the shop it hides once no score skin is left to earn; with no
// score needed per skin there is nothing to fill and the bar hides.
#pragma once

#include "platform/core/component.h"
#include "platform/core/object.h"

namespace platform {
class Image;
}

namespace game {

class SkinScoreGroupHandler final : public platform::Component {
  public:
    static constexpr float kFillSeconds = 0.3f;

    // --- set by the template ---
    bool isOnShopPopup = false;
    platform::Ref<platform::Image> fillBar;

    // Tweens the fill to the current progress.
    void Fill();
    // Stops the fill where it is, then empties it (full once no score skin is left).
    void Clear();
    // (total score - last claimed score) / score per skin; nothing without a positive
    // score per skin.
    static bool Progress(float& progress);

  protected:
    void Start() override;

  private:
    bool HasLockedScoreSkin() const;
    void SetShown(bool shown);
};

}  // namespace game
