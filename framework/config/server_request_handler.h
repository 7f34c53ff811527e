// The settings asset of the game-server request runner, shipped as "ServerRequestHandler"
// (assets/ServerRequestHandler.json). It carries no settings yet: the runner it configures
// comes with the backend layer; the container holds its run-time copy all the same.
#pragma once

#include <memory>
#include <string_view>

namespace framework {

class ServerRequestHandler {
  public:
    static constexpr std::string_view kAssetName = "ServerRequestHandler";

    // A fresh run-time copy of the asset. A missing or unreadable asset is logged as an
    // error and gives a new asset's defaults, so start-up goes on.
    static std::shared_ptr<ServerRequestHandler> LoadRuntimeCopy(
        std::string_view name = kAssetName);
};

}  // namespace framework
