// Base of every popup: a panel made from a template on demand over a dimmed backdrop,
// closed by a backdrop tap unless its type says otherwise, and destroyed shortly after
// it has disappeared. A popup is never reused; showing one again makes a new instance.
#pragma once

#include "game/foundation/player/data_service.h"
#include "game/foundation/services/service_dependencies.h"
#include "game/ui/buttons/base_button.h"
#include "game/ui/panels/base_panel.h"
#include "game/ui/popups/i_popup.h"
#include "platform/core/object.h"
#include "platform/di/i_injectable.h"
#include "platform/ui/image.h"

namespace game {

class BasePopup : public BasePanel, public IPopup, public platform::IInjectable {
  public:
    // How long a closed popup stays (invisible, still registered) before it is destroyed.
    static constexpr float kDestroyDelay = 0.1f;

    // --- set by the template ---
    platform::Ref<platform::Image> background;
    platform::Ref<BaseButton> backgroundButton;  // may be unset: no closing by the backdrop

    // The records and the facade, filled when the popup is instantiated.
    void Inject(platform::Container& container) override;
    void InjectDependencies(const ServiceDependencies& dependencies) { injected = dependencies; }
    const ServiceDependencies& Dependencies() const { return injected; }

    // The data service, looked up on first use.
    platform::Ref<DataService> GetDataService();

    // By default a backdrop tap closes the popup.
    virtual void OnBackgroundTap();

  protected:
    void Initialize() override;
    void PostDisappear() override;

    ServiceDependencies injected;

  private:
    platform::Ref<DataService> dataService;
};

}  // namespace game
