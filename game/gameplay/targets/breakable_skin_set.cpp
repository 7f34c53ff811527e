/*
 * Builds the tinted stages of one breakable kind, a full set for each arc in the atlas list.
 */
#include "game/gameplay/targets/breakable_skin_set.h"

#include "game/gameplay/targets/target_area_list.h"

namespace game {
namespace {

platform::Color KindColor(BreakableType kind) {
    switch (kind) {
        case BreakableType::Ice:
            return {0.55f, 0.88f, 1.0f, 1};
        case BreakableType::Wood:
            return {0.80f, 0.52f, 0.25f, 1};
        case BreakableType::Stone:
            return {0.62f, 0.64f, 0.70f, 1};
        case BreakableType::Iron:
            return {0.40f, 0.47f, 0.58f, 1};
    }
    return platform::Color::White();
}

}  // namespace

BreakableSkinSet BreakableSkinSet::ForKind(BreakableType kind) {
    BreakableSkinSet set;
    platform::Color full = KindColor(kind);
    set.shardColor = full;
    // The enum value doubles as the health, so Wood gives 2 and has stages 0 to 2.
    int health = static_cast<int>(kind);
    TargetAreaList arcs = TargetAreaList::FromAtlas();
    for (const TargetAreaData& arc : arcs.dataList) {
        LengthSet lengthSet;
        for (int h = 0; h <= health; ++h) {
            // Stage `health` is the whole material; each crack fades it towards white.
            float wear =
                health > 0 ? 1.0f - static_cast<float>(h) / static_cast<float>(health) : 0.0f;
            // Halving the wear keeps half of the material's colour even at stage 0. Wood at h = 1
            // has wear 0.5, a blend of 0.25, so its red goes from 0.80 to 0.85.
            platform::Color c = platform::Color::Lerp(full, platform::Color::White(), wear * 0.5f);
            lengthSet.stages.push_back({arc.visual, c});
        }
        set.lengthSets.push_back(std::move(lengthSet));
    }
    return set;
}

}  // namespace game
