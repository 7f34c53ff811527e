// The best-score line of the menus: "Best: N" in endless mode, nothing in level mode. The
// score is the one at start; the line follows every switch of the mode.
#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/di/i_injectable.h"
#include "platform/di/signal_bus.h"
#include "platform/ui/text.h"

namespace game {

class LevelIndicatorHandler final : public platform::Component, public platform::IInjectable {
  public:
    platform::Ref<platform::Text> text;  // set by the builder; else the one on this object

    void Inject(platform::Container& container) override;
    // The line for the mode.
    void Show(bool isEndless);

  protected:
    void Start() override;

  private:
    std::string bestText;
    std::shared_ptr<platform::SignalBus> bus;
    platform::Connection subscription;
};

}  // namespace game
