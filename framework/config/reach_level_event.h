// An analytics event sent when the player starts the level of that index.
#pragma once

#include "framework/config/json_record.h"
#include "framework/config/kesto_platform_specific_string.h"

namespace framework {

// A default-constructed event has level index 0 and a default event id until the setters or a JSON
// read fill them in.
struct ReachLevelEvent {
    int levelIndex = 0;
    KestoPlatformSpecificString eventId;

    int LevelIndex() const { return levelIndex; }
    void SetLevelIndex(int value) { levelIndex = value; }
    const KestoPlatformSpecificString& EventId() const { return eventId; }
    void SetEventId(KestoPlatformSpecificString value) { eventId = std::move(value); }

    // The table is built on the first call and shared by reference afterwards; its strings are the
    // stored key names, independent of the C++ names.
    static const JsonFields<ReachLevelEvent>& Fields() {
        static const JsonFields<ReachLevelEvent> fields{
            {"levelIndex", &ReachLevelEvent::levelIndex},
            {"eventId", &ReachLevelEvent::eventId},
        };
        return fields;
    }
};

}  // namespace framework
