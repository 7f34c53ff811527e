// Assets loaded by name from the assets folder: settings assets (assets/<name>.json)
// through the bounded JSON parse, and plain text assets. Every load returns a fresh
// run-time copy; a missing or bad asset is logged and gives an empty result.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/json/json.h"

namespace platform {

class Resources {
  public:
    static std::optional<nlohmann::json> LoadJson(std::string_view name,
                                                  const JsonLimits& limits = {});
    // assets/<name>, else assets/<name>.txt.
    static std::optional<std::string> LoadText(std::string_view name);

    // Names are plain file names: no folders, no "..", so a name that came from outside
    // cannot reach past the assets folder.
    static bool IsValidName(std::string_view name);

    // The KESTO_ASSETS_DIR environment variable, else the source tree's assets folder
    // compiled in, else "assets" beside the executable.
    static std::string Directory();
    // Tests point loads at their own folder; empty goes back to Directory()'s rules.
    static void SetDirectoryOverride(std::string folder);

    // Frees the loaded assets that nothing references any more. Every load above hands
    // its caller a copy of its own, freed with its last owner, so nothing is kept here
    // to free: the call returns at once.
    static void UnloadUnusedAssets();

    static constexpr std::size_t kMaxTextBytes = 16u * 1024u * 1024u;
};

}  // namespace platform
