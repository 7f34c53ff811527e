// The update popup's template: a dimmed full-screen background and a centred panel with
// a title, a message and the update button, in the 1080 x 1920 design layout.
#pragma once

#include "platform/core/template.h"

namespace framework {

platform::Template UpdatePopupTemplate();

}  // namespace framework
