// An import of level-reach events; the list may be absent.
#pragma once

#include <optional>
#include <vector>

#include "framework/config/reach_level_event_data.h"

namespace framework {

struct ReachLevelEventsData {
    std::optional<std::vector<ReachLevelEventData>> reachLevelEventData;

    // One event per row, in row order; empty when the list is absent.
    std::vector<ReachLevelEvent> GetReachLevelData() const {
        std::vector<ReachLevelEvent> events;
        if (!reachLevelEventData)
            return events;
        for (const ReachLevelEventData& row : *reachLevelEventData)
            events.push_back(row.GetReachLevelEvent());
        return events;
    }
};

}  // namespace framework
