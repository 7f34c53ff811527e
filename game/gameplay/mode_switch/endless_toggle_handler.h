// The home screen's switch between level mode and endless mode: it decides the mode when
// the home screen starts, remembers the player's choice, publishes the mode as the
// game-wide flag and on the scene's bus, and adapts the home screen to it.
#pragma once

#include <memory>
#include <string>

#include "game/gameplay/levels/endless_level_configs.h"
#include "game/gameplay/mode_switch/endless_toggle_signal.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/di/i_injectable.h"

namespace platform {
class SignalBus;
class Image;
class Text;
}  // namespace platform

namespace game {

class EventBuffer;

class EndlessToggleHandler : public platform::Component, public platform::IInjectable {
  public:
    static constexpr const char* isEndlessSaveKey = "IsEndlessKey";

    // The play mode every other part reads: true until the first home screen starts,
    // then the last mode set. Kept for the whole run of the program.
    static bool IsEndless();
    static void SetIsEndless(bool value);
    // Back to the value of a fresh start (tests).
    static void ResetIsEndless();

    void Inject(platform::Container& container) override;

    // Bound to the mode button.
    void OnButtonClicked();
    // Sets the mode, tells the bus (ThemeSetRequested first, then EndlessToggleSignal)
    // and stores it.
    void OnValueChanged(bool value);
    // Shows the home screen's parts of the mode.
    void UpdateStatus(bool isEndless);

    std::shared_ptr<EndlessLevelConfigs> endlessLevelConfigs;
    std::shared_ptr<platform::SignalBus> signalBus;
    // Scene parts; each may be missing.
    platform::Ref<platform::GameObject> button;
    platform::Ref<platform::GameObject> endlessButton;
    platform::Ref<platform::GameObject> levelButton;
    platform::Ref<platform::GameObject> scroller;
    platform::Ref<platform::GameObject> scrollerBg;
    platform::Ref<platform::GameObject> levelButtonObject;
    platform::Ref<platform::GameObject> endlessButtonObject;
    platform::Ref<platform::GameObject> hardLevelButtonObject;
    platform::Ref<platform::Image> playButtonImage;
    platform::Ref<platform::Text> playButtonText;
    std::string hardLevelSprite;
    std::string defaultSprite;

  protected:
    void Start() override;

  private:
    bool IsCurrentLevelHard() const;

    EndlessToggleSignal signal;
    platform::Ref<EventBuffer> eventBuffer;
};

}  // namespace game
