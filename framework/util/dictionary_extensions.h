// Dictionary helpers.
#pragma once

namespace framework {

class DictionaryExtensions {
  public:
    // A new dictionary with every pair of first, then every pair of second written over
    // it; the inputs stay as they were and the result has the default key comparison.
    template <class Map>
    static Map Merge(const Map& first, const Map& second) {
        Map merged;
        for (const auto& [key, value] : first)
            merged.insert_or_assign(key, value);
        for (const auto& [key, value] : second)
            merged.insert_or_assign(key, value);
        return merged;
    }
};

}  // namespace framework
