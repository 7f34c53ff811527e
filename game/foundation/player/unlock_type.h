// The categories of skins, by how they are unlocked or grouped.
#pragma once

namespace game {

enum class UnlockType { Gems, Score, Key, Planets, Rockets, Emoji, Car, Animal };

}  // namespace game
