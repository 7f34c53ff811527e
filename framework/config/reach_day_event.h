// An analytics event sent when the player plays on the day of that index.
#pragma once

#include "framework/config/json_record.h"
#include "framework/config/kesto_platform_specific_string.h"

namespace framework {

struct ReachDayEvent {
    int dayIndex = 0;
    KestoPlatformSpecificString eventId;

    int DayIndex() const { return dayIndex; }
    void SetDayIndex(int value) { dayIndex = value; }
    const KestoPlatformSpecificString& EventId() const { return eventId; }
    void SetEventId(KestoPlatformSpecificString value) { eventId = std::move(value); }

    static const JsonFields<ReachDayEvent>& Fields() {
        static const JsonFields<ReachDayEvent> fields{
            {"dayIndex", &ReachDayEvent::dayIndex},
            {"eventId", &ReachDayEvent::eventId},
        };
        return fields;
    }
};

}  // namespace framework
