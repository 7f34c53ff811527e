#include "framework/popups/update_popup.h"

namespace framework {

void UpdatePopup::Init() {
    // The texts and the store link belong to the forced update, which sets them when it
    // shows this popup.
}

}  // namespace framework
