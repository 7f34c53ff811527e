/*
 * Turns the achievement list of the settings JSON into typed objects. The outer loop makes one set
 * per element and the inner loop picks each achievement's class from its type name, then fills its
 * fields. Both loops share the caller's error string, and a false from the inner one is passed out
 * through the outer one.
 */
#include "game/meta/achievements/achievement_section.h"

#include "game/foundation/config/settings_section.h"
#include "game/meta/achievements/achievement.h"
#include "platform/core/log.h"

namespace game {

bool AchievementSection::Read(const nlohmann::json& section, AchievementSection& out,
                              std::string& error) {
    return SettingsSection::ForEachElement(
        section, kKey, error, [&](const nlohmann::json& set, const std::string& at) {
            auto made = std::make_shared<AchievementSet>();
            const nlohmann::json* list = platform::JsonField::Find(set, "achievements");
            // A set without an "achievements" member is no error: it is kept, with an empty list.
            bool setOk = !list || SettingsSection::ForEachElement(
                                      *list, "achievements", error,
                                      [&](const nlohmann::json& e, const std::string& item) {
                                          std::string type = SettingsSection::TypeOf(e);
                                          std::optional<AchievementKind> kind =
                                              AchievementKindFromName(type);
                                          if (!kind) {
                                              platform::Log::Warningf(
                                                  "KestoSettings: {}.{} has the unknown "
                                                  "achievement type \"{}\"; left out",
                                                  at, item, type);
                                              // True counts the skipped element as read, so one
                                              // unknown type does not fail the whole section.
                                              return true;
                                          }
                                          std::shared_ptr<AchievementBase> achievement =
                                              MakeAchievement(*kind);
                                          if (!AchievementBase::Fields().ReadMembers(
                                                  e, *achievement, at + "." + item, error))
                                              return false;
                                          made->achievements.push_back(std::move(achievement));
                                          return true;
                                      });
            if (!setOk)
                return false;
            // A set is added only once its whole list has been read. If a later set fails, the
            // earlier ones are already in out, so the result must be judged by the return value.
            out.achievementSets.push_back(std::move(made));
            return true;
        });
}

}  // namespace game
