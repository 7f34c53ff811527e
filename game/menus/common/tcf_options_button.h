// The consent-options button: it removes itself unless the privacy layer says the
// options dialog is required, and a click asks the privacy layer to open it.
#pragma once

#include <memory>

#include "framework/contracts/i_privacy_provider.h"
#include "platform/core/component.h"
#include "platform/di/i_injectable.h"

namespace game {

class TcfOptionsButton final : public platform::Component, public platform::IInjectable {
  public:
    void Inject(platform::Container& container) override;
    void SetPrivacy(std::shared_ptr<framework::IPrivacyProvider> value) {
        privacy = std::move(value);
    }
    void OnTcfOptionsButtonClick();

  protected:
    void Start() override;

  private:
    std::shared_ptr<framework::IPrivacyProvider> privacy;
};

}  // namespace game
