// Templates of the feedback objects: the toast (a dark pill with a light text), the text
// badge and the emoji badge, as the scenes put them in the feedback service's list.
#pragma once

#include "platform/core/template.h"

namespace game {

class FeedbackView {
  public:
    static platform::Template ToastTemplate();
    static platform::Template TextBadgeTemplate();
    // The built-in emoji face, 240 units across.
    static platform::Template EmojiBadgeTemplate();
};

}  // namespace game
