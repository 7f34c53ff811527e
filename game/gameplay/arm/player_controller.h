// The player: a sprite at the end of an arm that turns about the ring's centre at a
// tweened speed. A tap clicks whatever touches the player; a tap that touches nothing
// is damage, absorbed by god mode, a shield or fever, else the run fails.
#pragma once

#include <array>
#include <vector>

#include "game/foundation/player/skin_look.h"
#include "platform/core/component.h"
#include "platform/core/connection.h"
#include "platform/core/math.h"
#include "platform/core/signal.h"
#include "platform/tween/tween.h"

namespace platform {
class Collider2D;
class Finger;
class ParticleSystem;
class Transform;
}  // namespace platform

namespace game {

class EndlessLevelHandler;
class SkinSprites;
class IClickable;

class PlayerController final : public platform::Component {
  public:
    static constexpr int kContactSlots = 10;
    static constexpr float kFeverBonus = 150;

    // A shield is on: shared by everything that grants or tests shields, and kept
    // across runs while the application runs.
    static bool HasShield();
    static void SetHasShield(bool value);

    // The speed tween; an absolute change replaces every running one. The speed never
    // goes below 0 nor above max(maxSpeed, 100).
    platform::Tween ChangeSpeed(float targetSpeed, float time, bool isRelative);
    // Input off, the per-frame turning off, then a turn to the absolute angle at the
    // current speed.
    platform::Tween GoToPos(platform::Vector3 pos);
    void ToggleTouchInput(bool bind);
    void SetStartSpeed(float speed);
    void SetMaxSpeed(float value) { maxSpeed = value; }
    void Move();
    void KillTweens();
    bool FirstTouch();
    void Click();
    void TakeDamage();
    void Fail();
    void SecondChanceContinue();
    void EquipShield();
    void DropShield();
    void SetFeverStatus(bool isFever);
    void OnFinishAppeared();
    // Shows the look as the skin; an empty look keeps the one shown.
    void ChangeSkin(const SkinLook& look);

    // Raised by the first tap of the run that touches something.
    platform::Sink<> OnFirstTouch() { return onFirstTouch.GetSink(); }

    float Speed() const { return speed; }
    float MaxSpeed() const { return maxSpeed; }
    float StartSpeed() const { return startSpeed_; }
    bool IsAlive() const { return isAlive; }
    bool CanMove() const { return canMove; }
    bool IsFeverMode() const { return isFeverMode; }
    bool IsTouchInputBound() const { return fingerDown_.IsConnected(); }
    bool IsParticlesEnabled() const { return isParticlesEnabled; }
    float Angle() const;
    // Places the arm at the angle at once (the level-up sweep and tools).
    void TurnTo(float degrees);
    platform::Transform* Visual() const { return visual; }
    platform::Collider2D* PlayerCollider() const { return playerCollider; }
    const std::vector<IClickable*>& TouchingClickables() const { return touchingClickables; }

    // Wiring by the scene's builder.
    void SetLevelHandler(EndlessLevelHandler* handler);
    void SetParts(platform::Transform* pivotTransform, platform::Transform* visualTransform,
                  SkinSprites* skin, platform::Transform* shield, platform::Collider2D* collider,
                  platform::ParticleSystem* click, platform::ParticleSystem* fail);

  protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;

  private:
    void OnFingerDown(const platform::Finger& finger);
    int CalculateTouchingObjects();
    void Squeeze();
    void PlayClickParticle();
    void CancelFeverBonus();
    void ShowShield();
    EndlessLevelHandler* Handler() const;

    platform::Signal<> onFirstTouch;
    platform::Ref<EndlessLevelHandler> levelHandler;
    platform::Transform* pivot = nullptr;
    platform::Transform* visual = nullptr;
    platform::Ref<SkinSprites> skinSprite;
    platform::Connection skinSelection_;
    platform::Transform* shieldSprite = nullptr;
    platform::ParticleSystem* clickParticle = nullptr;
    platform::ParticleSystem* failParticle = nullptr;
    float maxSpeed = 0;
    float speed = 0;
    bool canMove = true;
    bool isAlive = false;
    float lastSpeed = 0;
    bool isParticlesEnabled = false;
    std::array<platform::Collider2D*, kContactSlots> colliders{};
    std::vector<IClickable*> touchingClickables;
    int touchingClickableCount = 0;
    platform::Collider2D* playerCollider = nullptr;
    bool hasMadeFirstTouch = false;
    bool isGodMode = false;
    bool isFeverMode = false;
    float startSpeed_ = 0;
    bool feverBonusApplied_ = false;
    platform::Connection fingerDown_;
    platform::Connection shieldGranted_;
};

}  // namespace game
