// The forced update's popup: asks the player to install the newer version from the store.
// This is its shell; the forced update fills its texts and store link.
#pragma once

#include "framework/popups/kesto_popup.h"
#include "platform/core/object.h"

namespace platform {
class Button;
class Text;
}  // namespace platform

namespace framework {

class UpdatePopup : public KestoPopup {
  public:
    platform::Ref<platform::Text> titleText;
    platform::Ref<platform::Text> messageText;
    platform::Ref<platform::Button> updateButton;
    platform::Ref<platform::Text> updateButtonText;

  protected:
    void Init() override;
};

}  // namespace framework
