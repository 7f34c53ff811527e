// The framework's start-up facts kept in the preferences store: how many start-ups have
// begun, and whether one has ever completed.
#pragma once

#include <string_view>

namespace framework {

class KestoFrameworkData {
  public:
    static constexpr std::string_view kSessionCountKey = "KestoFramework.SessionCountKey";
    static constexpr std::string_view kIsNewUserKey = "KestoFramework.IsNewUser";

    // Raised by one at the beginning of every start-up, a restart included.
    static int SessionCount();
    static void SetSessionCount(int value);
    // True until a start-up has completed (the key absent or 0).
    static bool IsNewUser();
    // Marks the end of a completed start-up: the user is no longer new.
    static void Save();

  private:
    // Stores 1 whatever it is given, as the stored form has always done.
    static void SetIsNewUser(bool value);
};

}  // namespace framework
