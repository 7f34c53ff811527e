// Templates of the currency counters as C++ builders: the number counter (an icon and a
// count on a pill fitted to the text), the key row, and the canvas the reward pieces
// fly in.
#pragma once

#include <memory>

#include "game/meta/economy/currency_scriptable.h"
#include "platform/core/math.h"

namespace platform {
class GameObject;
class Transform;
}  // namespace platform

namespace game {

class CurrencyPanelHandler;
class KeyPanelHandler;

struct CurrencyCounterView {
    static constexpr float Height = 104;
    static constexpr float IconSize = 92;
    static constexpr float FontSize = 60;
    static constexpr float TextLeft = 112;                  // from the pill's left edge
    static constexpr float WidthModifier = 148;             // the icon's room and the right padding
    static constexpr int CurrencyCanvasSortingOrder = 900;  // above menus and popups
};

// A counter of the currency with its left edge at the anchored position, anchored to
// the parent at anchor (0..1 on each axis).
CurrencyPanelHandler* BuildCurrencyCounter(platform::Transform* parent,
                                           std::shared_ptr<const CurrencyScriptable> currency,
                                           platform::Vector2 anchoredPosition,
                                           platform::Vector2 anchor);
// A row of key slots on a pill, laid out like the counter.
KeyPanelHandler* BuildKeyRow(platform::Transform* parent,
                             std::shared_ptr<const CurrencyScriptable> currency,
                             platform::Vector2 anchoredPosition, platform::Vector2 anchor,
                             int slots = 3);
// The screen canvas tagged "CurrencyCanvas", drawn above every other one.
platform::GameObject* BuildCurrencyCanvas(platform::Transform* parent = nullptr);

}  // namespace game
