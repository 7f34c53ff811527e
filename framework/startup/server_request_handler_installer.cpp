/*
 * Registers ServerRequestHandler with the container as a single instance, obtained through
 * LoadRuntimeCopy from the settings asset named by kAssetName.
 */
#include "framework/startup/server_request_handler_installer.h"

#include <string>

#include "framework/config/server_request_handler.h"
#include "platform/di/container.h"

namespace framework {

void ServerRequestHandlerInstaller::InstallBindings(platform::Container& container) {
    container.BindInterfacesAndSelfTo<ServerRequestHandler>()
        .FromSettingsAsset(std::string(ServerRequestHandler::kAssetName),
                           &ServerRequestHandler::LoadRuntimeCopy)
        .AsSingle();
}

}  // namespace framework
