// The script of the SDK stand-ins (--sdk-script): one JSON object whose sections, each
// named after a stand-in ("vantix" for the backend SDK, ...), say how that stand-in
// answers: an error code, a late answer, an answer that never comes, a different reply.
// Kept per world; without a script every stand-in behaves like a healthy service.
//
//   {"vantix": {"initDelaySeconds": 2}}
#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace sdk {

class SdkScript {
  public:
    // The longest delay a script can ask for: a longer one is taken as this, with a warning.
    static constexpr double kMaxSeconds = 3600;

    // Replaces the current script; an unknown section or key is warned about and ignored.
    // On a folder, a bad file or text, logs why, keeps the script it had and returns false.
    static bool LoadFile(const std::string& path);
    static bool LoadText(std::string_view text, std::string_view origin = "the SDK script");

    // The section of a stand-in; an empty object when the script has none.
    static const nlohmann::json& Section(std::string_view name);
    // A number of seconds in a section; 0 when absent, 0 with a warning when it is not a
    // finite number of zero or more, and kMaxSeconds with a warning above that.
    static double Seconds(std::string_view section, std::string_view key);

    // Back to no script.
    static void Reset();
};

}  // namespace sdk
