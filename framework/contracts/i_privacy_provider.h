// The privacy facade handed out by the gateway (consents, tracking status, erasure); the privacy
// layer gives it its members.
#pragma once

namespace framework {

class IPrivacyProvider {
  public:
    virtual ~IPrivacyProvider() = default;

    // Whether the player must be offered the consent options dialog (a TCF region).
    virtual bool IsOptionsDialogRequired() const = 0;
    // The player asked for the consent options: the privacy layer opens its dialog.
    virtual void OnShowOptionsDialogButtonClicked() = 0;
};

}  // namespace framework
