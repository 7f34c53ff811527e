// The framework popups' factory: instantiates a popup template through the container
// that holds it, so every component of the new popup is injected before it awakes.
#pragma once

#include <memory>

#include "framework/popups/kesto_popup.h"
#include "platform/di/deps.h"

namespace platform {
class Container;
}

namespace framework {

class KestoPopupFactory final : public KestoPopup::Factory {
  public:
    using Dependencies = platform::Deps<platform::Container>;

    explicit KestoPopupFactory(platform::Container& container);

    KestoPopup* Create(const platform::Template& popupTemplate) override;

  private:
    // Weak: the container holds this factory.
    std::weak_ptr<platform::Container> container_;
};

}  // namespace framework
