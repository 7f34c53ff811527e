// What the scene's installer hands every game service (and every popup condition)
// before it starts: the remote-config records bound in the container and the framework
// facade. A record is looked up by its type, or by an interface it implements, so that
// foundation names no feature's record.
#pragma once

#include <memory>
#include <vector>

#include "framework/config/vantix_config.h"

namespace framework {
class IKestoFrameworkGateway;
}  // namespace framework

namespace game {

struct ServiceDependencies {
    std::vector<std::shared_ptr<framework::VantixConfig>> records;
    std::shared_ptr<framework::IKestoFrameworkGateway> gateway;

    // The first record that is a T (a record class, or an interface one implements);
    // empty when none is.
    template <class T>
    std::shared_ptr<T> Record() const {
        for (const std::shared_ptr<framework::VantixConfig>& record : records)
            if (std::shared_ptr<T> typed = std::dynamic_pointer_cast<T>(record))
                return typed;
        return {};
    }
};

}  // namespace game
