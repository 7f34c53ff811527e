// The achievement of one kind. The kinds add nothing to the base; they tell the
// achievement service which counter to follow.
#pragma once

#include <memory>

#include "game/meta/achievements/achievement_base.h"

namespace game {

// Fixes the kind in the type, so no field has to hold it. The base's constructor is protected and
// its copying is deleted, so objects are made as one of these classes and shared by pointer. The
// aliases below name the very types MakeAchievement creates: asking it for
// AchievementKind::WatchAdCount gives a WatchAdCount. The factory needs no alias to build a kind,
// only that kAchievementKindCount covers it.
template <AchievementKind K>
class Achievement final : public AchievementBase {
  public:
    // The kind plays no part in where state is stored, since StoreKey uses the key alone. Two
    // achievements of one kind, say with targets 5 and 50, keep separate progress as long as their
    // keys differ.
    AchievementKind Kind() const override { return K; }
};

// A new achievement of the given kind with the base's defaults.
std::shared_ptr<AchievementBase> MakeAchievement(AchievementKind kind);

using WatchAdCount = Achievement<AchievementKind::WatchAdCount>;
using SkipItCount = Achievement<AchievementKind::SkipItCount>;
using SpinSlotCount = Achievement<AchievementKind::SpinSlotCount>;
using SpinWheelCount = Achievement<AchievementKind::SpinWheelCount>;
using OpenChestCount = Achievement<AchievementKind::OpenChestCount>;
using GetShieldCount = Achievement<AchievementKind::GetShieldCount>;
using BasicSkinCount = Achievement<AchievementKind::BasicSkinCount>;
using RareSkinCount = Achievement<AchievementKind::RareSkinCount>;
using EpicSkinCount = Achievement<AchievementKind::EpicSkinCount>;
using PlanetSkinCount = Achievement<AchievementKind::PlanetSkinCount>;
using RocketSkinCount = Achievement<AchievementKind::RocketSkinCount>;
using CompleteLevelCount = Achievement<AchievementKind::CompleteLevelCount>;
using CollectKestoCount = Achievement<AchievementKind::CollectKestoCount>;
using CollectKeyCount = Achievement<AchievementKind::CollectKeyCount>;
using CompleteHardLevelCount = Achievement<AchievementKind::CompleteHardLevelCount>;
using TotalScoreCount = Achievement<AchievementKind::TotalScoreCount>;
using DailyBestCount = Achievement<AchievementKind::DailyBestCount>;
using AllTimeBestCount = Achievement<AchievementKind::AllTimeBestCount>;
using EnterFeverModeCount = Achievement<AchievementKind::EnterFeverModeCount>;
using IceTileBreakCount = Achievement<AchievementKind::IceTileBreakCount>;
using WoodTileBreakCount = Achievement<AchievementKind::WoodTileBreakCount>;
using MetalTileBreakCount = Achievement<AchievementKind::MetalTileBreakCount>;
using DefaultTileBreakCount = Achievement<AchievementKind::DefaultTileBreakCount>;
using IronTileBreakCount = Achievement<AchievementKind::IronTileBreakCount>;
using MoveableTileBreakCount = Achievement<AchievementKind::MoveableTileBreakCount>;
using CollectLetterCount = Achievement<AchievementKind::CollectLetterCount>;
using CollectWordCount = Achievement<AchievementKind::CollectWordCount>;
using PlayEndlessCount = Achievement<AchievementKind::PlayEndlessCount>;

}  // namespace game
