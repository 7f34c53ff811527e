// The preferences of the current world, callable from anywhere in game code.
#pragma once

#include <string>
#include <string_view>

namespace platform {

class PreferencesStore;

class Preferences {
  public:
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static bool Save();

    static PreferencesStore& Store();  // the current world's
};

}  // namespace platform
