// The picture behind the run: two layers that cross-fade to each new theme's picture,
// scaled to fill the camera's view, or a plain colour plate in capture mode (the
// developer options' green screen).
#pragma once

#include <vector>

#include "game/gameplay/themes/sprite_changer.h"
#include "platform/async/task.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/render/camera.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"

namespace game {

class BackgroundHandler final : public platform::Component {
  public:
    static constexpr int kFrontOrder = -1;
    static constexpr int kBackOrder = -2;

    std::vector<platform::Ref<SpriteChanger>> backGrounds;
    platform::Ref<platform::SpriteRenderer> greenScreen;
    std::vector<platform::Ref<platform::GameObject>> objectsToTurnOff;

    // Starts the cross-fade and returns at once.
    void SetBackground(const platform::Sprite* sprite, float duration);
    // The new picture on the back layer, the front fading out over `duration`, then the
    // two layers swap over the next two frames.
    static platform::Task<void> SetBackGroundAsync(platform::Ref<BackgroundHandler> self,
                                                   const platform::Sprite* sprite, float duration);
    // Stretches the background over the camera's view as it is now.
    void AdjustScale();
    void SetGreenScreenStatus();

    platform::Vector2 CurrentSize() const { return currentSize; }
    platform::Vector3 TargetSize() const { return targetSize; }
    // The first layer drawn at that sorting order, or nullptr.
    SpriteChanger* LayerAt(int sortingOrder) const;

  protected:
    void OnEnable() override;
    void Start() override;

  private:
    platform::Vector2 currentSize;
    platform::Vector3 targetSize{1, 1, 1};
    platform::Ref<platform::Camera> camera;
    int fadesRunning_ = 0;
};

}  // namespace game
