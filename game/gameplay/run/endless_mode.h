// STAND-IN until the mode switch lands: the play mode every part of the run reads (the
// mode switch's static endless flag). Held per world, so every test and launch starts in
// level mode.
#pragma once

namespace game {

class EndlessMode {
  public:
    static bool IsEndless();
    static void SetIsEndless(bool value);
};

}  // namespace game
