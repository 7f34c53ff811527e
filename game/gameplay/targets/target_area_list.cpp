/*
 * Builds the arc visuals from atlas sprites, shortest first, and looks them up by arc length.
 */
#include "game/gameplay/targets/target_area_list.h"

#include <algorithm>

#include "platform/render/sprite_atlas.h"

namespace game {

TargetAreaList TargetAreaList::FromAtlas() {
    TargetAreaList list;
    for (const char* name : {"arc_30", "arc_45", "arc_60", "arc_90", "arc_120"})
        list.dataList.push_back({{0, 0}, platform::SpriteAtlas::Get(name), false});
    list.finishData = {{0, 0}, platform::SpriteAtlas::Get("arc_60"), true};
    return list;
}

const TargetAreaData& TargetAreaList::ForLength(int length) const {
    // With five entries, length 1 gives index 0 and length 9 gives 4. The list must not be empty,
    // or the upper bound becomes -1.
    int index = std::clamp(length - 1, 0, static_cast<int>(dataList.size()) - 1);
    return dataList[static_cast<std::size_t>(index)];
}

}  // namespace game
