// Templates of the currency counters as C++ builders: the number counter (an icon and a
// count on a pill fitted to the text), the key row, and the canvas the reward pieces
// fly in.
#pragma once

#include <memory>
#include <vector>

#include "game/meta/economy/currency_scriptable.h"
#include "platform/core/math.h"

#include "platform/core/object.h"

namespace platform {
class GameObject;
class RectTransform;
class Transform;
}  // namespace platform

namespace game {

class BasePanel;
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
// The counters of the settings' currencies along a bar, from its left edge: gems,
// skip-it tickets, then the key row (last, since it stays hidden while the chest is
// locked). Each is added to panels, so it appears and hides with the bar's owner.
void BuildCurrencyBar(platform::RectTransform* bar, std::vector<platform::Ref<BasePanel>>& panels);
// The run's counters, one above the other at the right of a full-screen root, below
// the top of the screen that the run's level bar takes: gems, then the key row.
void BuildRunCurrencyColumn(platform::Transform* root,
                            std::vector<platform::Ref<BasePanel>>& panels);
// The screen canvas tagged "CurrencyCanvas", drawn above every other one.
platform::GameObject* BuildCurrencyCanvas(platform::Transform* parent = nullptr);

}  // namespace game
