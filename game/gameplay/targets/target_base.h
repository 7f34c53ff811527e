// Base of the arcs on the ring: placed by turning the target's pivot, shown and hit
// through its TargetArea, turning on its own when it has a speed, carrying a key or a
// letter, and recycled through the target pool.
#pragma once

#include "game/foundation/player/level_settings.h"
#include "game/foundation/player/target_type.h"
#include "game/gameplay/targets/i_clickable.h"
#include "game/gameplay/targets/target_area_data.h"
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/core/signal.h"

namespace platform {
class SpriteRenderer;
}

namespace game {

class ClickableKey;
class ClickableLetter;
class IKeyCollector;
class TargetArea;

class TargetBase : public platform::Component, public IClickable {
  public:
    platform::GameObject* ClickableObject() const override { return gameObject(); }
    void OnClickDown() override {}
    void OnClickUp() override = 0;
    virtual void AssignData(const TargetData& data, const TargetAreaData& areaData) = 0;
    virtual void SetColor(platform::Color /*color*/) {}
    virtual void ShowKey(IKeyCollector* collector);
    virtual void ShowLetter(char letter);
    virtual void OnHold() {}
    // Readies the target for the pool: stops its tweens, hides its key and letter and
    // ends every subscription to its events.
    virtual void Cleanup();

    void HideLetter();
    void ChangeVisual(const TargetAreaData& data);
    void SetSpeed(float speed);

    // Raised when the target is cleared; the manager listens while the target plays.
    platform::Sink<TargetBase*> OnTargetClear() { return onTargetClear.GetSink(); }

    TargetType Type() const { return type; }
    int Health() const { return health; }
    int StaticHealth() const { return staticHealth_; }
    float Speed() const { return speed_; }
    bool HasKey() const { return hasKey; }
    bool HasLetter() const { return hasLetter; }
    TargetArea* Area() const { return targetArea; }
    ClickableKey* Key() const { return key; }
    ClickableLetter* LetterObject() const { return letter.Get(); }

    // Wiring by the template that builds the target.
    void SetParts(platform::SpriteRenderer* view, TargetArea* area, ClickableKey* keyObject,
                  ClickableLetter* letterObject);
    void SetHealth(int value) { health = value; }

  protected:
    void Start() override;
    void RaiseTargetClear() { onTargetClear.Emit(this); }

    platform::SpriteRenderer* spriteView = nullptr;
    TargetType type = TargetType::Standard;
    TargetArea* targetArea = nullptr;
    ClickableKey* key = nullptr;
    // A handle: a collected letter leaves the target while it flies.
    platform::Ref<ClickableLetter> letter;
    bool hasKey = false;
    bool hasLetter = false;
    int health = 0;

  private:
    platform::Signal<TargetBase*> onTargetClear;
    int staticHealth_ = 0;
    bool staticHealthTaken_ = false;
    float speed_ = 0;
};

}  // namespace game
