#include "game/menus/common/run_links.h"

#include "game/foundation/services/kesto.h"
#include "game/foundation/services/world_static.h"
#include "game/gameplay/saga/saga_service.h"

namespace game {
namespace {

struct Links {
    std::function<bool(std::string_view)> unlocks;
};

Links& State() {
    return WorldStatic<Links>::Get();
}

}  // namespace

bool RunLinks::IsFeatureUnlocked(std::string_view featureId, int indexOffset) {
    const auto& unlocks = State().unlocks;
    if (unlocks)
        return unlocks(featureId);
    // A menu shown without the run's services (a menu preview) shows every feature.
    platform::Ref<SagaService> saga = Kesto::GetService<SagaService>();
    return !saga || saga->IsFeatureUnlocked(featureId, indexOffset);
}

void RunLinks::SetFeatureUnlocks(std::function<bool(std::string_view)> unlocks) {
    State().unlocks = std::move(unlocks);
}

}  // namespace game
