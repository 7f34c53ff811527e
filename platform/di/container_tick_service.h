// Ticks the tickables of every built container once a frame, after LateUpdate, in the
// order the containers were built.
#pragma once

#include <memory>
#include <vector>

#include "platform/core/world_service.h"

namespace platform {

class Container;

class ContainerTickService final : public WorldService {
  public:
    int PhaseOrder() const override { return service_order::kContainerTick; }
    void Add(std::weak_ptr<Container> container);
    void Remove(const Container* container);
    void OnLateTick() override;

  private:
    std::vector<std::weak_ptr<Container>> containers_;
};

}  // namespace platform
