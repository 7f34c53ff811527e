/*
 * Reads the named asset only to log whether it is missing or not a JSON object, then returns a
 * newly made handler in every case; no value from the asset reaches the result.
 */
#include "framework/config/server_request_handler.h"

#include "platform/core/log.h"
#include "platform/storage/resources.h"

namespace framework {

std::shared_ptr<ServerRequestHandler> ServerRequestHandler::LoadRuntimeCopy(std::string_view name) {
    // Resources logs why an asset could not be read.
    std::optional<nlohmann::json> asset = platform::Resources::LoadJson(name);
    if (!asset)
        platform::Log::Errorf("Settings asset {} is missing or unreadable; using the defaults",
                              name);
    else if (!asset->is_object())
        platform::Log::Errorf("Settings asset {} is not a JSON object; using the defaults", name);
    return std::make_shared<ServerRequestHandler>();
}

}  // namespace framework
