// Chooses the run's colour theme (the level's own in turn, the endless one, the fever one)
// and applies it: every colour changer of the level, the background cross-fade and the
// camera's jiggle.
#pragma once

#include <memory>
#include <vector>

#include "game/foundation/services/interface_ref.h"
#include "game/gameplay/run/gameplay_signals.h"
#include "game/gameplay/themes/background_handler.h"
#include "game/gameplay/themes/camera_handler.h"
#include "game/gameplay/themes/i_color_changer.h"
#include "game/gameplay/themes/theme.h"
#include "game/gameplay/themes/theme_settings.h"
#include "platform/core/i_disposable.h"
#include "platform/di/deps.h"
#include "platform/di/i_initializable.h"
#include "platform/di/signal_bus.h"

namespace game {

class EndlessLevelHandler;

class ThemeHandler final : public platform::IInitializable, public platform::IDisposable {
  public:
    using Dependencies =
        platform::Deps<platform::All<IColorChanger>, platform::Optional<platform::SignalBus>,
                       platform::Optional<BackgroundHandler>,
                       platform::Optional<EndlessLevelHandler>, platform::Optional<CameraHandler>>;

    static constexpr float kLevelUpSeconds = 0.2f;
    static constexpr float kFeverSeconds = 0.4f;

    ThemeHandler(std::vector<std::shared_ptr<IColorChanger>> colorChangers,
                 std::shared_ptr<platform::SignalBus> signalBus,
                 std::shared_ptr<BackgroundHandler> backgroundHandler,
                 std::shared_ptr<EndlessLevelHandler> levelHandler,
                 std::shared_ptr<CameraHandler> cameraHandler);
    ~ThemeHandler() override;

    void Initialize() override;
    void Dispose() override;

    void SetThemeSettings(const ThemeSettings& settings);
    void ToggleSignals(bool bind);
    // The endless theme in endless mode; otherwise the level theme (the default theme,
    // with a warning, when the list has no such entry).
    const Theme& GetThemeByIndex(int index) const;
    void SetTheme(const Theme& theme, float duration, bool jiggle);
    void AdjustColorChangers(float duration, const Theme& theme);
    void AdjustColorChangersAsync(IColorChanger& changer, const Theme& theme, float duration);
    void SetBackGround(float duration, const Theme& theme);

    void OnThemeRequest(const ThemeSetRequested& signal);
    void OnThemeChangeRequested();
    void OnFeverModeStarted();
    void OnFeverModeEnded();
    void OnLevelUpEnded();

    const ThemeSettings& Settings() const { return themeSettings; }
    const Theme& ActiveTheme() const { return activeTheme; }
    int ThemeIndex() const { return themeIndex; }
    int LevelIndex() const { return levelIndex; }
    int MaxThemeIndex() const { return maxThemeIndex; }
    // The colour of the slot in the theme, or `fallback` when the theme has none.
    static platform::Color ColorOf(const Theme& theme, ColorType type, platform::Color fallback);

  private:
    int ThemeCount() const { return maxThemeIndex + 1; }
    int CurrentLevelNumber() const;

    std::shared_ptr<platform::SignalBus> signalBus;
    platform::Ref<BackgroundHandler> backgroundHandler;
    platform::Ref<EndlessLevelHandler> levelHandler;
    std::shared_ptr<CameraHandler> cameraHandler;
    std::vector<InterfaceRef<IColorChanger>> colorChangers;
    ThemeSettings themeSettings;
    int themeIndex = 0;
    int levelIndex = 0;
    int maxThemeIndex = -1;
    Theme activeTheme;

    platform::Connection feverStarted_;
    platform::Connection feverEnded_;
    platform::Connection levelUpEnded_;
    platform::Connection themeChange_;
    platform::Connection themeSet_;
};

}  // namespace game
