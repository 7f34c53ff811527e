// What a target is: a plain arc, or one that breaks after hits.
#pragma once

namespace game {

enum class TargetType { Standard = 0, Breakable = 1 };

}  // namespace game
