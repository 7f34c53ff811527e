/*
 * Turns a run-time AchievementKind into an object of the matching Achievement class.
 */
#include "game/meta/achievements/achievement.h"

#include <array>
#include <utility>

namespace game {
namespace {

// Expands to a table with one maker per index, so slot 3 builds kind 3; kinds must therefore be
// numbered from 0 without gaps.
template <std::size_t... I>
std::shared_ptr<AchievementBase> MakeOf(AchievementKind kind, std::index_sequence<I...>) {
    using Maker = std::shared_ptr<AchievementBase> (*)();
    static constexpr std::array<Maker, sizeof...(I)> makers{
        +[]() -> std::shared_ptr<AchievementBase> {
            return std::make_shared<Achievement<static_cast<AchievementKind>(I)>>();
        }...};
    // A negative kind becomes a huge index here and yields null too.
    auto i = static_cast<std::size_t>(kind);
    return i < makers.size() ? makers[i]() : nullptr;
}

}  // namespace

std::shared_ptr<AchievementBase> MakeAchievement(AchievementKind kind) {
    return MakeOf(kind, std::make_index_sequence<kAchievementKindCount>{});
}

}  // namespace game
