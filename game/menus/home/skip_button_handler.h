// The home screen's level-skip offer: in level mode, once the player has failed the
// current level often enough in a row, a skip button slides in and pulses; a paid or
// watched rewarded action skips the level.
#pragma once

#include <memory>

#include "game/ui/buttons/default_button.h"
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/di/i_injectable.h"
#include "platform/di/signal_bus.h"
#include "platform/tween/sequence.h"

namespace game {

class EndlessLevelConfigs;
struct EndlessToggleSignal;

class SkipButtonHandler final : public platform::Component, public platform::IInjectable {
  public:
    static constexpr const char* kPlacement = "RewardVideo.SkipLevel";

    platform::Ref<DefaultButton> skipButton;  // set by the builder
    std::shared_ptr<platform::SignalBus> signalBus;
    std::shared_ptr<EndlessLevelConfigs> endlessLevelConfigs;

    void Inject(platform::Container& container) override;
    void SkipLevel();
    // Shown in level mode once the failed attempts reach the configured count.
    void SetButtonStatus(bool isEndless);
    void OnEndlessToggle(const EndlessToggleSignal& signal);
    void AnimateButton();
    bool IsSkipPending() const { return skipPending; }
    // A skip went through; the scene reloads and later taps skip nothing more.
    bool HasSkipped() const { return hasSkipped; }

  protected:
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

  private:
    platform::Sequence seq;
    platform::Connection subscription;
    bool skipPending = false;
    bool hasSkipped = false;
};

}  // namespace game
