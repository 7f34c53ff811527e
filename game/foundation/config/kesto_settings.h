// The game's settings asset "KestoSettings": the loading panel's look and the scenes of
// the build, and the sections the features read themselves (the currencies, the
// achievement sets, the conditional popups): each feature declares its section type
// and gets it with Section<S>(), read from the asset once and kept with the settings.
#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "game/foundation/scenes/scene_reference.h"
#include "platform/core/math.h"

namespace game {

class KestoSettings {
  public:
    static constexpr const char* kAssetName = "KestoSettings";

    // A fresh run-time copy of the asset. A missing or unreadable asset is logged as an
    // error and gives the coded defaults (empty lists), so the game still starts.
    static std::shared_ptr<KestoSettings> Load();
    // Reads the asset's JSON into a new object; nothing (error set) on a wrong-typed
    // field of its own. The features' sections are kept as JSON until they are read.
    static std::shared_ptr<KestoSettings> FromJson(const nlohmann::json& asset, std::string& error);

    const std::string& LoadingSprite() const { return loadingSprite; }
    const platform::Color& LoadingColor() const { return loadingColor; }
    const SceneReference& MainScene() const { return mainScene; }
    const SceneReference& InitialScene() const { return initialScene; }
    const SceneReference& GameScene() const { return gameScene; }
    const SceneReference& MetaScene() const { return metaScene; }

    // A feature's section S: a default-constructible type with
    //   static constexpr const char* kKey = "currencyScriptables";   // its member
    //   static bool Read(const nlohmann::json& section, S& out, std::string& error);
    // read from the asset on first use and the same object from then on. A section the
    // asset lacks gives S's defaults; an unreadable one gives them too, with an error
    // naming the asset and the section.
    template <class S>
    S& Section();

    std::string loadingSprite;  // sprite name
    platform::Color loadingColor;
    SceneReference mainScene;
    SceneReference initialScene;
    SceneReference gameScene;
    SceneReference metaScene;

  private:
    static void LogUnreadableSection(const char* key, const std::string& error);

    nlohmann::json asset_ = nlohmann::json::object();
    std::unordered_map<std::type_index, std::shared_ptr<void>> sections_;
};

template <class S>
S& KestoSettings::Section() {
    auto it = sections_.find(typeid(S));
    if (it != sections_.end())
        return *static_cast<S*>(it->second.get());
    auto made = std::make_shared<S>();
    auto raw = asset_.find(S::kKey);
    if (raw != asset_.end() && !raw->is_null()) {
        std::string error;
        if (!S::Read(*raw, *made, error)) {
            LogUnreadableSection(S::kKey, error);
            made = std::make_shared<S>();
        }
    }
    S& section = *made;
    sections_.emplace(typeid(S), std::move(made));
    return section;
}

}  // namespace game
