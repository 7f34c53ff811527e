// One flying reward piece (a gem, key or ticket icon): pops in after its delay, wavers
// towards its target at the counter, credits its value on arrival and pops out back
// into the object pool.
#pragma once

#include <functional>
#include <memory>

#include "game/meta/economy/currency_scriptable.h"
#include "game/meta/economy/flow/distorted_movement_settings.h"
#include "game/meta/economy/flow/two_step_movement_settings.h"
#include "platform/async/routine.h"
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/poolable.h"
#include "platform/core/template.h"

namespace platform {
class RectTransform;
}

namespace game {

class KestoFlowPiece : public platform::Component, public platform::IPoolable {
  public:
    // Canvas-centred position of the counter.
    platform::Vector2 moveTarget{0, 0};
    // The amount this piece credits.
    double kestoValue = 0;
    std::shared_ptr<DistortedMovementSettings> distortedMovementSettings;
    std::shared_ptr<TwoStepMovementSettings> twoStepMovementSettings;
    std::function<void(double)> OnKestoReach;
    // Seconds of travel after which a piece that has not arrived (its push can keep it
    // circling) snaps to its target, so every flight ends.
    float maxMoveTime = 3;

    // The pooled template of a currency's piece: its icon, named after kestoPiece.
    static platform::Template TemplateFor(const CurrencyScriptable& currency);

    void Init(platform::Vector2 target, double value,
              std::shared_ptr<DistortedMovementSettings> settings);
    void Init(platform::Vector2 target, double value,
              std::shared_ptr<TwoStepMovementSettings> settings);
    void DistortedMovement();
    void TwoStepMovement();

    // The canvas-centred position (the anchored position under centred anchors).
    platform::Vector2 Position() const;
    void SetPosition(platform::Vector2 position);
    bool IsFlying() const { return isFlying; }

    void OnSpawn() override {}
    void OnDespawn() override;

  private:
    static platform::Routine DistortedRoutine(platform::Ref<KestoFlowPiece> self);
    static platform::Routine DistortionFade(std::shared_ptr<DistortedMovementSettings> settings);
    static platform::Routine TwoStepRoutine(platform::Ref<KestoFlowPiece> self);
    void Arrive();
    void FadeOut();
    void SetScale(float scale);
    platform::RectTransform* Rect() const;

    bool isFlying = false;
    platform::RoutineHandle moveRoutine;
    platform::RoutineHandle fadeRoutine;
};

}  // namespace game
