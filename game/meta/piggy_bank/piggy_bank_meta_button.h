// The piggy bank's button on the home screen: the piggy with its fill bar, bobbing once the
// bank is full; a tap opens the piggy bank popup. It shows only while "piggy" is unlocked.
#pragma once

#include "game/ui/buttons/base_button.h"
#include "platform/core/connection.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/tween/sequence.h"
#include "platform/tween/tween.h"
#include "platform/ui/image.h"

namespace game {

class PiggyBankService;

class PiggyBankMetaButton final : public BaseButton {
  public:
    static constexpr const char* kFeature = "piggy";
    static constexpr float kFillSeconds = 0.5f;

    // --- set by the view builder ---
    platform::Ref<platform::Image> progressBar;
    platform::Ref<platform::Image> piggyImage;
    platform::Ref<platform::GameObject> body;  // everything shown while unlocked

    bool IsShown() const { return shown; }
    bool IsBobbing() const { return _tween.IsActive(); }

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnClick() override;

  private:
    void OnAmount(float amount);
    void SetShown(bool value);

    platform::Ref<PiggyBankService> bank;
    platform::Connection subscription;
    platform::Sequence _tween;
    platform::Tween _progressTween;
    bool shown = true;
    bool watched = false;
};

}  // namespace game
