// A country flag drawn under this component's rectangle: its colour bands on a rounded
// plate, with the emblem in the middle.
#pragma once

#include <vector>

#include "game/meta/meta_ui/flag_look.h"
#include "platform/core/component.h"
#include "platform/core/object.h"

namespace platform {
class Image;
}

namespace game {

class FlagImage final : public platform::Component {
  public:
    void Show(const FlagLook& look);
    const FlagLook& Shown() const { return shown; }

  private:
    FlagLook shown;
    std::vector<platform::Ref<platform::GameObject>> parts;
};

}  // namespace game
