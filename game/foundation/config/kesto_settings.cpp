/*
 * Turns the settings asset's JSON into a settings object. Load() fetches the asset and passes it
 * to FromJson(), which reads the sprite, colour and scenes and rejects the whole asset on the
 * first bad one. Load() then logs the reason and falls back to defaults. The raw JSON stays with
 * the object, for the sections read later.
 */
#include "game/foundation/config/kesto_settings.h"

#include <fmt/format.h>

#include "platform/core/log.h"
#include "platform/json/json_field.h"
#include "platform/storage/resources.h"

namespace game {
namespace {

using Json = nlohmann::json;
using platform::JsonField;

// An absent key counts as success and leaves out at its default.
bool ReadColor(const Json& asset, const char* key, platform::Color& out, std::string& error) {
    const Json* c = JsonField::Find(asset, key);
    if (!c)
        return true;
    if (!c->is_object()) {
        error = fmt::format("\"{}\" is {}, not a colour object", key, JsonField::TypeName(*c));
        return false;
    }
    // Channels are read into a copy, so a bad one leaves out untouched.
    platform::Color color = out;
    for (auto [name, channel] : {std::pair{"r", &color.r}, std::pair{"g", &color.g},
                                 std::pair{"b", &color.b}, std::pair{"a", &color.a}}) {
        // A failed read is an error only if the channel is present: {"r": 1} keeps the default g,
        // b and a, while a text "g" is refused.
        if (!JsonField::Get(*c, name, *channel, &error) && JsonField::Find(*c, name))
            return false;
    }
    out = color;
    // An absent channel may have left a message behind, which must not outlive a successful read.
    error.clear();
    return true;
}

bool ReadScene(const Json& asset, const char* key, SceneReference& out, std::string& error) {
    const Json* s = JsonField::Find(asset, key);
    if (!s)
        return true;
    std::string path;
    // Unlike a colour's channels, the path is required once the scene's key is there.
    if (!s->is_object() || !JsonField::Get(*s, SceneReference::kPathKey, path, &error)) {
        error = fmt::format("\"{}\" must be an object with a text \"{}\"", key,
                            SceneReference::kPathKey);
        return false;
    }
    out = SceneReference(std::move(path));
    return true;
}

}  // namespace

std::shared_ptr<KestoSettings> KestoSettings::FromJson(const Json& asset, std::string& error) {
    if (!asset.is_object()) {
        error = fmt::format("the asset is {}, not an object", JsonField::TypeName(asset));
        return nullptr;
    }
    auto s = std::make_shared<KestoSettings>();
    if (JsonField::Find(asset, "loadingSprite") &&
        !JsonField::Get(asset, "loadingSprite", s->loadingSprite, &error))
        return nullptr;
    if (!ReadColor(asset, "loadingColor", s->loadingColor, error))
        return nullptr;
    // Reading stops at the first bad scene, so error describes that one.
    if (!ReadScene(asset, "mainScene", s->mainScene, error) ||
        !ReadScene(asset, "initialScene", s->initialScene, error) ||
        !ReadScene(asset, "gameScene", s->gameScene, error) ||
        !ReadScene(asset, "metaScene", s->metaScene, error))
        return nullptr;

    // The whole asset is kept because Section() looks up its keys here on first use.
    s->asset_ = asset;
    return s;
}

// Section() keeps the default section it makes after this, so each section type logs at most once
// per settings object.
void KestoSettings::LogUnreadableSection(const char* key, const std::string& error) {
    platform::Log::Errorf("The settings asset \"{}\" has an unreadable \"{}\" ({}); using none",
                          kAssetName, key, error);
}

// Every path returns an object, so callers need no null check.
std::shared_ptr<KestoSettings> KestoSettings::Load() {
    std::optional<Json> asset = platform::Resources::LoadJson(kAssetName);
    if (!asset) {
        platform::Log::Errorf("The settings asset \"{}\" could not be loaded; using empty settings",
                              kAssetName);
        return std::make_shared<KestoSettings>();
    }
    std::string error;
    std::shared_ptr<KestoSettings> settings = FromJson(*asset, error);
    if (!settings) {
        platform::Log::Errorf("The settings asset \"{}\" is unreadable ({}); using empty settings",
                              kAssetName, error);
        return std::make_shared<KestoSettings>();
    }
    return settings;
}

}  // namespace game
