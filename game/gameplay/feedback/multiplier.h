// One slot of the level-end reward multiplier: its value, shown as "x2".
#pragma once

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/ui/text.h"

namespace game {

class Multiplier final : public platform::Component {
  public:
    int multiplyValue = 1;
    platform::Ref<platform::Text> comboText;

    int MultiplyValue() const { return multiplyValue; }

  protected:
    void OnEnable() override;
};

}  // namespace game
