/*
 * Writes the slot's value into its label on enable; later value changes wait for the next enable.
 */
#include "game/gameplay/feedback/multiplier.h"

#include <fmt/format.h>

namespace game {

void Multiplier::OnEnable() {
    if (auto* text = comboText.Get())
        text->SetText(fmt::format("x{}", multiplyValue));
}

}  // namespace game
