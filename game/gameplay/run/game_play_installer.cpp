/*
 * Fills the run's container in one pass. The signal bus comes first, then the signal types
 * declared on it, then the handlers, and last the parts that already exist as components in the
 * scene.
 */
#include "game/gameplay/run/game_play_installer.h"

#include "game/gameplay/combo/game_mode_handler.h"
#include "game/gameplay/run/endless_level_handler.h"
#include "game/gameplay/run/gameplay_signals.h"
#include "game/gameplay/themes/camera_handler.h"
#include "game/gameplay/themes/i_color_changer.h"
#include "game/gameplay/themes/theme_handler.h"
#include "platform/core/objects.h"
#include "platform/di/container.h"
#include "platform/di/signal_bus_installer.h"

namespace game {

void GamePlayInstaller::InstallBindings(platform::Container& container) {
    platform::SignalBusInstaller::InstallIfMissing(container);
    container.DeclareSignal<ScoreChangedSignal>();
    container.DeclareSignal<LevelUpStartedSignal>();
    container.DeclareSignal<LevelUpEndedSignal>();
    container.DeclareSignal<ThemeSetRequested>();
    container.DeclareSignal<ThemeChangeRequested>();
    container.DeclareSignal<FeverModeStarted>();
    container.DeclareSignal<FeverModeEnded>();
    container.BindInterfacesAndSelfTo<ThemeHandler>().AsSingle();
    container.BindInterfacesAndSelfTo<CameraHandler>().AsSingle();
    container.BindInterfacesAndSelfTo<GameModeHandler>().AsSingle();
    container.Bind<IColorChanger>().FromComponentsInHierarchy(true).AsSingle();
    // Looked up on the installer's own object, so both components have to sit on the same one, as
    // RunView::HandlerTemplate places them.
    container.Bind<EndlessLevelHandler>().FromComponentOn(gameObject()).AsSingle();
    // A background set beforehand wins; a search result is kept in the field.
    if (!backgroundHandler)
        backgroundHandler = platform::FindObjectOfType<BackgroundHandler>(true);
    // With no background found nothing is bound, so users of BackgroundHandler cannot count on it.
    if (BackgroundHandler* background = backgroundHandler.Get())
        container.Bind<BackgroundHandler>().FromInstance(background);
}

}  // namespace game
