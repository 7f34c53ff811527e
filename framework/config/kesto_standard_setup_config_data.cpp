/*
 * Supplies the table that ties each JSON key of the standard set-up to the member it fills.
 */
#include "framework/config/kesto_standard_setup_config_data.h"

namespace framework {

const JsonFields<KestoStandardSetupConfigData>& KestoStandardSetupConfigData::Fields() {
    using D = KestoStandardSetupConfigData;
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. A field added to the struct needs a row here too, or the table does not know it.
    static const JsonFields<D> fields{
        {"activeGameSetup", &D::activeGameSetup},
        {"isOptimizationEnabled", &D::isOptimizationEnabled},
        {"qualityUpdateInterval", &D::qualityUpdateInterval},
        {"lowFPSThreshold", &D::lowFPSThreshold},
        {"lowFPSFramesToIgnoreAtStart", &D::lowFPSFramesToIgnoreAtStart},
        {"hasAdOnGameSceneReload", &D::hasAdOnGameSceneReload},
        {"hasAdInFirstLevel", &D::hasAdInFirstLevel},
        {"hasAdOnLevelComplete", &D::hasAdOnLevelComplete},
        {"hasAdOnMiniGameComplete", &D::hasAdOnMiniGameComplete},
        {"hasAdOnAfterLeaderboardPopup", &D::hasAdOnAfterLeaderboardPopup},
        {"hasAdOnApplicationPause", &D::hasAdOnApplicationPause},
        {"applicationPauseAdWaitDuration", &D::applicationPauseAdWaitDuration},
        {"isInternetConnectionForced", &D::isInternetConnectionForced},
    };
    return fields;
}

}  // namespace framework
