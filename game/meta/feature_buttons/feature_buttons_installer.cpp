/*
 * Binds one shared ApplicationPauseInterstitialHandler, which the container can resolve by its own
 * type or by the interfaces it implements.
 */
#include "game/meta/feature_buttons/feature_buttons_installer.h"

#include "game/meta/feature_buttons/application_pause_interstitial_handler.h"
#include "platform/di/container.h"

namespace game {

void FeatureButtonsInstaller::InstallBindings(platform::Container& container) {
    container.BindInterfacesAndSelfTo<ApplicationPauseInterstitialHandler>().AsSingle();
}

}  // namespace game
