// The key slots of menus and popups: one icon a slot, lit for each key held; a refill pops
// the slots in one after another.
#pragma once

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/render/color32.h"
#include "platform/ui/image.h"

namespace game {

class KeyIndicatorHandler final : public platform::Component {
  public:
    static constexpr float kStagger = 0.2f;
    static constexpr float kPopSeconds = 0.25f;

    // --- set by the template ---
    std::vector<platform::Ref<platform::Image>> keyImages;
    // A held key and an empty slot: the key picture in two tints.
    platform::Color32 keyOn{255, 212, 70};
    platform::Color32 keyOff{86, 94, 160, 150};

    void SetKeyCount(int count, bool isFilled);
    void PlayTween(int index);

    bool IsLit(int index) const;
};

}  // namespace game
