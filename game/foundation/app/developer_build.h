// Whether this is a developer build: cheats and test switches are compiled only into
// builds that keep assertions (the dev and asan presets), never into a release build.
#pragma once

namespace game {

#ifdef NDEBUG
inline constexpr bool kIsDeveloperBuild = false;
#else
inline constexpr bool kIsDeveloperBuild = true;
#endif

}  // namespace game
