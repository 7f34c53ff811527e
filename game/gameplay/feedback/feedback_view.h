// Templates of the feedback objects: the toast (a dark pill with a light text) and the
// text badge, as the scenes put them in the feedback service's list.
#pragma once

#include "platform/core/template.h"

namespace game {

class FeedbackView {
  public:
    static platform::Template ToastTemplate();
    static platform::Template TextBadgeTemplate();
};

}  // namespace game
