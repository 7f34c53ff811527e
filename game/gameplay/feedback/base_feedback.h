// Base of the short-lived feedback badges: a panel whose content pops in, wobbles and
// then drifts away fading (or turns upright and shrinks), after which it hides itself and
// destroys its object.
#pragma once

#include "game/gameplay/feedback/i_feedback.h"
#include "game/ui/panels/base_panel.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/core/transform.h"

namespace game {

class BaseFeedback : public BasePanel, public IFeedback {
  public:
    // The animated child; set by the template.
    platform::Ref<platform::Transform> content;

    float Duration() const { return duration; }
    void SetDuration(float value) { duration = value; }
    float Scale() const { return scale; }
    void SetScale(float value) { scale = value; }
    float RotationAngle() const { return rotationAngle; }
    void SetRotationAngle(float value) { rotationAngle = value; }
    int RotationRepeat() const { return rotationRepeat; }
    void SetRotationRepeat(int value) { rotationRepeat = value; }
    platform::Vector2 AppearPosition() const { return appearPosition; }
    void SetAppearPosition(platform::Vector2 value) { appearPosition = value; }
    platform::Vector2 DisappearPosition() const { return disappearPosition; }
    void SetDisappearPosition(platform::Vector2 value) { disappearPosition = value; }
    bool HasFadeOnDisappear() const { return hasFadeOnDisappear; }
    void SetHasFadeOnDisappear(bool value) { hasFadeOnDisappear = value; }

    virtual void SetDefaults();
    // Reuse from a pool: the animation stopped and the defaults back.
    void OnSpawn();
    void OnDespawn();

  protected:
    void Initialize() override;
    void OnDestroy() override;
    void PreAppear() override;
    void PostDisappear() override;
    void KillContentTweens();

    float duration = 0.25f;
    float scale = 1;
    float rotationAngle = 30;
    int rotationRepeat = 5;
    platform::Vector2 appearPosition{0, 0};
    platform::Vector2 disappearPosition{0, 50};
    bool hasFadeOnDisappear = true;
};

}  // namespace game
