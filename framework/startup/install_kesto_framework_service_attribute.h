// Runs an installer type's static Install(container), for installers that are named by
// type rather than made; an installer without one is logged and skipped.
#pragma once

#include <string>
#include <typeinfo>

#include "platform/core/log.h"
#include "platform/di/container.h"

namespace framework {

class InstallKestoFrameworkServiceAttribute {
  public:
    template <class Installer>
    static void InvokeInstaller(platform::Container& container) {
        if constexpr (requires { Installer::Install(container); }) {
            Installer::Install(container);
        } else {
            platform::Log::Info("Method of " + platform::detail::TypeName(typeid(Installer)) +
                                " is missing");
        }
    }
};

}  // namespace framework
