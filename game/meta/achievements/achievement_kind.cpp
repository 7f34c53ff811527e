/*
 * Converts achievement kinds to and from the names settings assets use, with one table serving
 * both directions so the two cannot disagree.
 */
#include "game/meta/achievements/achievement_kind.h"

#include <array>

namespace game {
namespace {

// Position is the link to the enum: entry i must name the kind whose value is i. Too many entries
// fail to compile, but a missing one leaves an empty name at the end.
constexpr std::array<std::string_view, kAchievementKindCount> kNames{
    "WatchAdCount",           "SkipItCount",         "SpinSlotCount",          "SpinWheelCount",
    "OpenChestCount",         "GetShieldCount",      "BasicSkinCount",         "RareSkinCount",
    "EpicSkinCount",          "PlanetSkinCount",     "RocketSkinCount",        "CompleteLevelCount",
    "CollectKestoCount",      "CollectKeyCount",     "CompleteHardLevelCount", "TotalScoreCount",
    "DailyBestCount",         "AllTimeBestCount",    "EnterFeverModeCount",    "IceTileBreakCount",
    "WoodTileBreakCount",     "MetalTileBreakCount", "DefaultTileBreakCount",  "IronTileBreakCount",
    "MoveableTileBreakCount", "CollectLetterCount",  "CollectWordCount",       "PlayEndlessCount",
};

}  // namespace

std::string_view ToString(AchievementKind kind) {
    // A negative value turns into a huge unsigned one, so the single upper bound check below
    // catches both ends.
    auto i = static_cast<std::size_t>(kind);
    return i < kNames.size() ? kNames[i] : std::string_view("Unknown");
}

std::optional<AchievementKind> AchievementKindFromName(std::string_view name) {
    // The match is exact, including case, and the index found is the enum value.
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name)
            return static_cast<AchievementKind>(i);
    return std::nullopt;
}

}  // namespace game
