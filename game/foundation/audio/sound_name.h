// How sounds and music tracks are found by name: both sides trimmed of leading and
// trailing white space, then compared exactly (case sensitive); the first registered
// match wins. Entries whose component is gone are skipped.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/object.h"

namespace game {

std::string_view TrimName(std::string_view name);

template <class T>
platform::Ref<T> FindByName(const std::vector<platform::Ref<T>>& list, std::string_view name,
                            const std::string& (T::*nameOf)() const) {
    const std::string_view wanted = TrimName(name);
    for (const platform::Ref<T>& entry : list)
        if (T* item = entry.Get())
            if (TrimName((item->*nameOf)()) == wanted)
                return entry;
    return {};
}

}  // namespace game
