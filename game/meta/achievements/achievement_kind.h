// The kinds of achievement, one per player-data counter they watch, in the order the
// achievement service reads the counters.
#pragma once

#include <optional>
#include <string_view>

namespace game {

enum class AchievementKind {
    WatchAdCount,
    SkipItCount,
    SpinSlotCount,
    SpinWheelCount,
    OpenChestCount,
    GetShieldCount,
    BasicSkinCount,
    RareSkinCount,
    EpicSkinCount,
    PlanetSkinCount,
    RocketSkinCount,
    CompleteLevelCount,
    CollectKestoCount,
    CollectKeyCount,
    CompleteHardLevelCount,
    TotalScoreCount,
    DailyBestCount,
    AllTimeBestCount,
    EnterFeverModeCount,
    IceTileBreakCount,
    WoodTileBreakCount,
    MetalTileBreakCount,
    DefaultTileBreakCount,
    IronTileBreakCount,
    MoveableTileBreakCount,
    CollectLetterCount,
    CollectWordCount,
    PlayEndlessCount,
};

inline constexpr int kAchievementKindCount = 28;

// The kind's name as settings assets write it ("WatchAdCount").
std::string_view ToString(AchievementKind kind);
// Only the names above; anything else is empty.
std::optional<AchievementKind> AchievementKindFromName(std::string_view name);

}  // namespace game
