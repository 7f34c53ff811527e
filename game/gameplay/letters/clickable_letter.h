// The letter bubble a target may carry. Tapped, the letter leaves its target and flies up
// out of the ring, and the scene's letter manager counts it; afterwards it goes back under
// its target, hidden. Once it has left its target it is held only through handles, so a
// target that goes away never reaches a letter that went with its scene.
#pragma once

#include "game/gameplay/targets/i_clickable.h"
#include "platform/async/routine.h"
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/core/transform.h"
#include "platform/render/world_text.h"

namespace game {

class TargetBase;

class ClickableLetter final : public platform::Component, public IClickable {
  public:
    static constexpr float kHideDelay = 0.3f;
    static constexpr float kFlySeconds = 0.5f;
    static constexpr float kShrinkDelay = 0.15f;
    static constexpr float kShrinkSeconds = 0.3f;
    // Where a collected letter flies, in world units.
    static constexpr platform::Vector3 kFlyTo{0, 6, 0};

    // --- set by the template ---
    platform::Ref<TargetBase> parentTarget;
    platform::Ref<platform::WorldText> letterText;
    platform::Ref<platform::GameObject> bubble;

    platform::GameObject* ClickableObject() const override { return gameObject(); }
    void OnClickDown() override;
    void OnClickUp() override {}

    void Show(char c);
    void Hide(bool isInstant);
    void MoveLetter();

    bool IsShown() const;
    bool IsMoving() const { return isMoving; }
    char Letter() const { return letter; }

  protected:
    void LateUpdate() override;

  private:
    static platform::Routine HideAsync(platform::Ref<ClickableLetter> self);
    void Reset();

    bool isMoving = false;
    char letter = 0;
    platform::RoutineHandle routine;
    platform::Vector3 homePosition{};
};

}  // namespace game
