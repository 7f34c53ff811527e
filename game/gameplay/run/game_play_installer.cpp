#include "game/gameplay/run/game_play_installer.h"

#include "game/gameplay/combo/game_mode_handler.h"
#include "game/gameplay/run/endless_level_handler.h"
#include "game/gameplay/run/gameplay_signals.h"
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
    // The theme, camera and background handlers join these bindings as their features land.
    container.BindInterfacesAndSelfTo<GameModeHandler>().AsSingle();
    container.Bind<EndlessLevelHandler>().FromComponentOn(gameObject()).AsSingle();
}

}  // namespace game
