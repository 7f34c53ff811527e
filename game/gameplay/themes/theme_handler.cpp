/*
 * Picks a theme by mode and index and pushes it to the colour changers, the background and the
 * camera. Initialize takes the settings, binds the signals and shows the first theme at once;
 * after that, signals drive the changes. A change request moves themeIndex without showing
 * anything, and the end of a level-up or of fever shows the theme chosen by it. levelIndex keeps
 * the place the run started from, for a switch back from endless mode.
 */
#include "game/gameplay/themes/theme_handler.h"

#include <string>

#include "game/foundation/services/kesto.h"
#include "game/gameplay/levels/level_service.h"
#include "game/gameplay/mode_switch/endless_toggle_handler.h"
#include "game/gameplay/run/endless_level_handler.h"
#include "game/gameplay/themes/theme_view.h"
#include "platform/core/log.h"

namespace game {

namespace {

// Gives the slot's name for the missing-colour warning, or "?" for a value outside the enum.
const char* SlotName(ColorType type) {
    switch (type) {
        case ColorType::Road:
            return "Road";
        case ColorType::InnerShadow:
            return "InnerShadow";
        case ColorType::DropDownShadow:
            return "DropDownShadow";
        case ColorType::BestText:
            return "BestText";
        case ColorType::Target:
            return "Target";
        case ColorType::Score:
            return "Score";
    }
    return "?";
}

}  // namespace

// The settings start as the standard themes, but maxThemeIndex stays -1, and ThemeCount() so 0,
// until SetThemeSettings runs.
ThemeHandler::ThemeHandler(std::vector<std::shared_ptr<IColorChanger>> changers,
                           std::shared_ptr<platform::SignalBus> bus,
                           std::shared_ptr<BackgroundHandler> background,
                           std::shared_ptr<EndlessLevelHandler> level,
                           std::shared_ptr<CameraHandler> camera)
    : signalBus(std::move(bus)),
      backgroundHandler(background.get()),
      levelHandler(level.get()),
      cameraHandler(std::move(camera)),
      themeSettings(ThemeView::StandardThemes()) {
    colorChangers.reserve(changers.size());
    for (const auto& changer : changers)
        colorChangers.emplace_back(changer.get());
}

// The handlers capture this, so their connections end here. themeSet_ is made in Initialize,
// outside ToggleSignals, and has to be ended separately.
ThemeHandler::~ThemeHandler() {
    ToggleSignals(false);
    if (signalBus && themeSet_.IsConnected())
        themeSet_.Disconnect();
}

// The level handler's number comes first, then the level service's; 0 when there is neither.
int ThemeHandler::CurrentLevelNumber() const {
    if (EndlessLevelHandler* handler = levelHandler.Get())
        return handler->CurrentLevelNumber();
    platform::Ref<LevelService> levels = Kesto::GetService<LevelService>();
    return levels ? levels->CurrentLevelNumber() : 0;
}

void ThemeHandler::Initialize() {
    // The level's copy when the run has its level; the game's own themes otherwise.
    if (EndlessLevelHandler* handler = levelHandler.Get(); handler && handler->Level())
        SetThemeSettings(handler->Level()->ThemeSettings());
    else
        SetThemeSettings(themeSettings);
    ToggleSignals(true);
    // Read after SetThemeSettings, which works out the maximum that ThemeCount() uses.
    const int count = ThemeCount();
    // Wraps the level number into the list: level 7 of 3 themes gives 1. Adding count keeps a
    // negative number in range, so -1 gives 2, and an empty list skips the division.
    levelIndex = count > 0 ? ((CurrentLevelNumber() % count) + count) % count : 0;
    themeIndex = levelIndex;
    SetTheme(GetThemeByIndex(themeIndex), 0, false);
    // The IsConnected check keeps a second Initialize from subscribing twice.
    if (signalBus && !themeSet_.IsConnected() && signalBus->IsDeclared<ThemeSetRequested>())
        themeSet_ = signalBus->Subscribe<ThemeSetRequested>(
            [this](const ThemeSetRequested& s) { OnThemeRequest(s); });
}

void ThemeHandler::Dispose() {
    ToggleSignals(false);
}

void ThemeHandler::SetThemeSettings(const ThemeSettings& settings) {
    // Initialize may pass themeSettings itself; the copy is then skipped, but the maximum is still
    // worked out.
    if (&settings != &themeSettings)
        themeSettings = settings;
    maxThemeIndex = static_cast<int>(themeSettings.themes.size()) - 1;
}

void ThemeHandler::ToggleSignals(bool bind) {
    if (!signalBus)
        return;
    if (bind) {
        // Binding can be repeated: a live connection is kept, and a signal the bus has not
        // declared is passed over.
        if (!feverStarted_.IsConnected() && signalBus->IsDeclared<FeverModeStarted>())
            feverStarted_ =
                signalBus->Subscribe<FeverModeStarted>([this] { OnFeverModeStarted(); });
        if (!feverEnded_.IsConnected() && signalBus->IsDeclared<FeverModeEnded>())
            feverEnded_ = signalBus->Subscribe<FeverModeEnded>([this] { OnFeverModeEnded(); });
        if (!levelUpEnded_.IsConnected() && signalBus->IsDeclared<LevelUpEndedSignal>())
            levelUpEnded_ = signalBus->Subscribe<LevelUpEndedSignal>([this] { OnLevelUpEnded(); });
        if (!themeChange_.IsConnected() && signalBus->IsDeclared<ThemeChangeRequested>())
            themeChange_ =
                signalBus->Subscribe<ThemeChangeRequested>([this] { OnThemeChangeRequested(); });
        return;
    }
    feverStarted_.Disconnect();
    feverEnded_.Disconnect();
    levelUpEnded_.Disconnect();
    themeChange_.Disconnect();
}

// Endless mode is tested first, so the index has no effect there. The reference may lead into
// themeSettings and follows later changes to it.
const Theme& ThemeHandler::GetThemeByIndex(int index) const {
    if (EndlessToggleHandler::IsEndless())
        return themeSettings.endlessTheme;
    if (index < 0 || index >= ThemeCount()) {
        // An empty list (or an index past it) falls back instead of dividing by zero.
        platform::Log::Warning("ThemeHandler: no level theme " + std::to_string(index) + " of " +
                               std::to_string(ThemeCount()) + "; the default theme is used");
        return ThemeView::DefaultTheme();
    }
    return themeSettings.themes[static_cast<std::size_t>(index)];
}

void ThemeHandler::SetTheme(const Theme& theme, float duration, bool jiggle) {
    // A copy is kept, so ActiveTheme() does not depend on the caller's object.
    activeTheme = theme;
    AdjustColorChangers(duration, activeTheme);
    SetBackGround(duration, activeTheme);
    // The camera gets half the duration: 0.2 s for a fever change of 0.4 s.
    if (jiggle && cameraHandler)
        cameraHandler->Jiggle(duration * 0.5f);
}

void ThemeHandler::AdjustColorChangers(float duration, const Theme& theme) {
    for (const InterfaceRef<IColorChanger>& ref : colorChangers)
        if (IColorChanger* changer = ref.Get())
            AdjustColorChangersAsync(*changer, theme, duration);
}

void ThemeHandler::AdjustColorChangersAsync(IColorChanger& changer, const Theme& theme,
                                            float duration) {
    const ColorDefinition* definition = theme.Find(changer.GetColorType());
    if (!definition) {
        platform::Log::Warning("ThemeHandler: the theme '" + theme.name + "' has no colour for " +
                               SlotName(changer.GetColorType()) + "; the element keeps its colour");
        return;
    }
    changer.ChangeColor(definition->color, duration);
}

void ThemeHandler::SetBackGround(float duration, const Theme& theme) {
    if (BackgroundHandler* background = backgroundHandler.Get())
        background->SetBackground(theme.backGroundSprite, duration);
}

platform::Color ThemeHandler::ColorOf(const Theme& theme, ColorType type,
                                      platform::Color fallback) {
    const ColorDefinition* definition = theme.Find(type);
    return definition ? definition->color : fallback;
}

void ThemeHandler::OnThemeRequest(const ThemeSetRequested& signal) {
    // The theme itself is chosen by EndlessToggleHandler, not by the signal, so the mode must be
    // switched before the request is fired.
    themeIndex = signal.isEndless ? 0 : levelIndex;
    SetTheme(GetThemeByIndex(themeIndex), 0, false);
}

// Moves the index only; OnLevelUpEnded shows the result. With 3 themes, 2 becomes 3, passes the
// maximum of 2 and wraps to 0. An empty list has a maximum of -1, so the index always falls back
// to 0.
void ThemeHandler::OnThemeChangeRequested() {
    ++themeIndex;
    if (themeIndex > maxThemeIndex)
        themeIndex = 0;
}

// themeIndex is left alone, so the end of fever can return to the theme it names.
void ThemeHandler::OnFeverModeStarted() {
    SetTheme(themeSettings.feverTheme, kFeverSeconds, true);
}

void ThemeHandler::OnFeverModeEnded() {
    SetTheme(GetThemeByIndex(themeIndex), kFeverSeconds, true);
}

void ThemeHandler::OnLevelUpEnded() {
    SetTheme(GetThemeByIndex(themeIndex), kLevelUpSeconds, true);
}

}  // namespace game
