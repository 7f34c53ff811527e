// The framework UI canvas template: an overlay canvas above every game screen, in the
// 1080 x 1920 design layout, with the popup handler at its root listing the framework
// popups.
#pragma once

#include "platform/core/template.h"

namespace framework {

platform::Template KestoFrameworkUiCanvasTemplate();

}  // namespace framework
