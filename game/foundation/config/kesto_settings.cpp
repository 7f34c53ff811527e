#include "game/foundation/config/kesto_settings.h"

#include <fmt/format.h>

#include "game/meta/achievements/achievement.h"
#include "platform/core/log.h"
#include "platform/json/json_field.h"
#include "platform/storage/resources.h"

namespace game {
namespace {

using Json = nlohmann::json;
using platform::JsonField;

bool ReadColor(const Json& asset, const char* key, platform::Color& out, std::string& error) {
    const Json* c = JsonField::Find(asset, key);
    if (!c)
        return true;
    if (!c->is_object()) {
        error = fmt::format("\"{}\" is {}, not a colour object", key, JsonField::TypeName(*c));
        return false;
    }
    platform::Color color = out;
    for (auto [name, channel] : {std::pair{"r", &color.r}, std::pair{"g", &color.g},
                                 std::pair{"b", &color.b}, std::pair{"a", &color.a}}) {
        if (!JsonField::Get(*c, name, *channel, &error) && JsonField::Find(*c, name))
            return false;
    }
    out = color;
    error.clear();
    return true;
}

bool ReadScene(const Json& asset, const char* key, SceneReference& out, std::string& error) {
    const Json* s = JsonField::Find(asset, key);
    if (!s)
        return true;
    std::string path;
    if (!s->is_object() || !JsonField::Get(*s, SceneReference::kPathKey, path, &error)) {
        error = fmt::format("\"{}\" must be an object with a text \"{}\"", key,
                            SceneReference::kPathKey);
        return false;
    }
    out = SceneReference(std::move(path));
    return true;
}

// The elements of a list member; false only when the member is there but not an array.
template <class F>
bool ForEachElement(const Json& asset, const char* key, std::string& error, F&& f) {
    const Json* list = JsonField::Find(asset, key);
    if (!list || list->is_null())
        return true;
    if (!list->is_array()) {
        error = fmt::format("\"{}\" is {}, not a list", key, JsonField::TypeName(*list));
        return false;
    }
    for (std::size_t i = 0; i < list->size(); ++i)
        if (!f((*list)[i], fmt::format("{}[{}]", key, i)))
            return false;
    return true;
}

std::string TypeOfElement(const Json& element) {
    std::string type;
    JsonField::Get(element, "$type", type);
    return type;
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
    if (!ReadScene(asset, "mainScene", s->mainScene, error) ||
        !ReadScene(asset, "initialScene", s->initialScene, error) ||
        !ReadScene(asset, "gameScene", s->gameScene, error) ||
        !ReadScene(asset, "metaScene", s->metaScene, error))
        return nullptr;

    bool ok = ForEachElement(
        asset, "currencyScriptables", error, [&](const Json& e, const std::string& at) {
            auto currency = std::make_shared<CurrencyScriptable>();
            if (!CurrencyScriptable::Fields().ReadMembers(e, *currency, at, error))
                return false;
            s->currencyScriptables.push_back(std::move(currency));
            return true;
        });
    ok = ok && ForEachElement(
                   asset, "achievementSets", error, [&](const Json& set, const std::string& at) {
                       auto made = std::make_shared<AchievementSet>();
                       bool setOk = ForEachElement(
                           set, "achievements", error, [&](const Json& e, const std::string& item) {
                               std::string type = TypeOfElement(e);
                               std::optional<AchievementKind> kind = AchievementKindFromName(type);
                               if (!kind) {
                                   platform::Log::Warningf(
                                       "KestoSettings: {}.{} has the unknown achievement type "
                                       "\"{}\"; left out",
                                       at, item, type);
                                   return true;
                               }
                               std::shared_ptr<AchievementBase> achievement =
                                   MakeAchievement(*kind);
                               if (!AchievementBase::Fields().ReadMembers(e, *achievement,
                                                                          at + "." + item, error))
                                   return false;
                               made->achievements.push_back(std::move(achievement));
                               return true;
                           });
                       if (!setOk)
                           return false;
                       s->achievementSets.push_back(std::move(made));
                       return true;
                   });
    ok = ok &&
         ForEachElement(asset, "PopupConditions", error, [&](const Json& e, const std::string& at) {
             std::string type = TypeOfElement(e);
             std::shared_ptr<PopupConditionBase> condition = PopupConditionBase::Create(type);
             if (!condition) {
                 platform::Log::Warningf(
                     "KestoSettings: {} has the unknown popup condition type \"{}\"; left out", at,
                     type);
                 return true;
             }
             std::string why;
             if (!condition->ReadSettings(e, why)) {
                 error = fmt::format("{}: {}", at, why);
                 return false;
             }
             s->PopupConditions.push_back(std::move(condition));
             return true;
         });
    if (!ok)
        return nullptr;
    return s;
}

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
