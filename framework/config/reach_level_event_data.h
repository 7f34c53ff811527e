// One row of a level-reach event import: the level and the event id per platform.
#pragma once

#include <string>

#include "framework/config/reach_level_event.h"

namespace framework {

struct ReachLevelEventData {
    int levelIndex = 0;
    std::string ios;
    std::string android;

    ReachLevelEvent GetReachLevelEvent() const {
        ReachLevelEvent event;
        event.SetLevelIndex(levelIndex);
        event.SetEventId(KestoPlatformSpecificString(ios, android));
        return event;
    }
};

}  // namespace framework
