/*
 * Holds weak references to containers and, on each late tick, ticks those that are alive, built
 * and not disposed, without extending their lifetime beyond the call.
 */
#include "platform/di/container_tick_service.h"

#include <algorithm>

#include "platform/di/container.h"

namespace platform {

void ContainerTickService::Add(std::weak_ptr<Container> container) {
    containers_.push_back(std::move(container));
}

void ContainerTickService::Remove(const Container* container) {
    // Also drops entries whose container is already gone, so they do not pile up.
    std::erase_if(containers_, [container](const std::weak_ptr<Container>& w) {
        auto c = w.lock();
        return !c || c.get() == container;
    });
}

void ContainerTickService::OnLateTick() {
    // A tick may build or dispose containers: run over a copy.
    std::vector<std::weak_ptr<Container>> now = containers_;
    for (auto& w : now)
        if (auto c = w.lock())
            if (c->IsBuilt() && !c->IsDisposed())
                c->Tick();
}

}  // namespace platform
