// The save file's dictionary: string keys to values of the closed set of save types.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>

#include "game/foundation/save/save_value.h"

namespace game {

class SaveData {
  public:
    using Map = std::map<std::string, SaveValue, std::less<>>;

    const SaveValue* Find(std::string_view key) const {
        auto it = entries_.find(key);
        return it == entries_.end() ? nullptr : &it->second;
    }
    // Stores or replaces; false when the key was already there (as an insert refuses).
    bool Insert(std::string key, SaveValue value) {
        return entries_.emplace(std::move(key), std::move(value)).second;
    }
    void Set(std::string_view key, SaveValue value) {
        auto it = entries_.find(key);
        if (it != entries_.end())
            it->second = std::move(value);
        else
            entries_.emplace(std::string(key), std::move(value));
    }
    bool Erase(std::string_view key) {
        auto it = entries_.find(key);
        if (it == entries_.end())
            return false;
        entries_.erase(it);
        return true;
    }
    bool Contains(std::string_view key) const { return entries_.find(key) != entries_.end(); }
    void Clear() { entries_.clear(); }
    std::size_t Count() const { return entries_.size(); }
    bool Empty() const { return entries_.empty(); }
    Map::const_iterator begin() const { return entries_.begin(); }
    Map::const_iterator end() const { return entries_.end(); }

  private:
    Map entries_;
};

}  // namespace game
