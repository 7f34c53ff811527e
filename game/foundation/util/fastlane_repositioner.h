// Asks every repositionable element of the loaded scenes to lay itself out again.
#pragma once

namespace game {

class FastlaneRepositioner {
  public:
    FastlaneRepositioner() = delete;

    // Reposition on every component of the active objects of the loaded scenes that is an
    // IRepositionable, in search order. Elements destroyed by an earlier one are skipped.
    static void RepositionForSS();
};

}  // namespace game
