// Announced on the signal bus when a framework popup closes, with the popup that closes.
#pragma once

#include "platform/core/object.h"

namespace framework {

class KestoPopup;

class KestoPopupOnCloseSignal {
  public:
    explicit KestoPopupOnCloseSignal(class KestoPopup* popup) : popup_(popup) {}

    // Empty once the popup is destroyed.
    class KestoPopup* KestoPopup() const {
        return popup_.Get();
    }

  private:
    platform::Ref<class KestoPopup> popup_;
};

}  // namespace framework
