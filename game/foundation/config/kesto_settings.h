// The game's settings asset "KestoSettings": the loading panel's look, the scenes of
// the build, the currencies, the achievement sets and the conditional popups.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/foundation/scenes/scene_reference.h"
#include "game/meta/achievements/achievement_set.h"
#include "game/meta/economy/currency_scriptable.h"
#include "game/ui/popups/popup_condition_base.h"
#include "platform/core/math.h"

namespace game {

class KestoSettings {
  public:
    static constexpr const char* kAssetName = "KestoSettings";

    // A fresh run-time copy of the asset. A missing or unreadable asset is logged as an
    // error and gives the coded defaults (empty lists), so the game still starts.
    static std::shared_ptr<KestoSettings> Load();
    // Reads the asset's JSON into a new object; nothing (error set) on a wrong-typed
    // field. An element of a list with a type the game does not know is left out with a
    // warning.
    static std::shared_ptr<KestoSettings> FromJson(const nlohmann::json& asset, std::string& error);

    const std::string& LoadingSprite() const { return loadingSprite; }
    const platform::Color& LoadingColor() const { return loadingColor; }
    const SceneReference& MainScene() const { return mainScene; }
    const SceneReference& InitialScene() const { return initialScene; }
    const SceneReference& GameScene() const { return gameScene; }
    const SceneReference& MetaScene() const { return metaScene; }
    const std::vector<std::shared_ptr<CurrencyScriptable>>& CurrencyScriptables() const {
        return currencyScriptables;
    }
    const std::vector<std::shared_ptr<AchievementSet>>& AchievementSets() const {
        return achievementSets;
    }

    std::string loadingSprite;  // sprite name
    platform::Color loadingColor;
    SceneReference mainScene;
    SceneReference initialScene;
    SceneReference gameScene;
    SceneReference metaScene;
    std::vector<std::shared_ptr<CurrencyScriptable>> currencyScriptables;
    std::vector<std::shared_ptr<AchievementSet>> achievementSets;
    // Each element keeps its own concrete type.
    std::vector<std::shared_ptr<PopupConditionBase>> PopupConditions;
};

}  // namespace game
