// One value of the save file. The alternatives are the closed set of types the save
// file can hold; records are held by reference, so a change to a stored record reaches
// the file with the next write.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <variant>

#include "game/foundation/player/player_data.h"
#include "game/foundation/save/timer_object_dictionary.h"

namespace game {

using SaveValue = std::variant<bool, int, std::int64_t, float, double, std::string,
                               std::shared_ptr<PlayerData>, std::shared_ptr<TimerObjectDictionary>>;

template <class T, class V = SaveValue>
struct IsSaveType;
template <class T, class... A>
struct IsSaveType<T, std::variant<A...>> : std::bool_constant<(std::is_same_v<T, A> || ...)> {};

template <class T>
inline constexpr bool kIsSaveType = IsSaveType<T>::value;

// Records are held by reference, so a stored record can be null.
template <class T>
inline constexpr bool kIsSaveRecord = false;
template <class T>
inline constexpr bool kIsSaveRecord<std::shared_ptr<T>> = true;

// "System.Int32", "KestoGames.DataSystem.PlayerData"...: the value's type as the file
// names it.
const char* SaveTypeName(const SaveValue& value);

}  // namespace game
