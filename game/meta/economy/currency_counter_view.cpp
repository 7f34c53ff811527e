/*
 * Builds the currency displays in code: a root placed by its left edge, a pill behind it, the icon
 * and text or the row of keys, then a flow handler and a panel whose fields point at those parts.
 * The bar and the run column pick currencies by index from the settings and append each panel they
 * build to the caller's list. What the numbers and keys display is decided later by the panels.
 */
#include "game/meta/economy/currency_counter_view.h"

#include "game/meta/economy/currency_section.h"

#include "game/foundation/scenes/scene_view_parts.h"
#include "game/meta/economy/currency_palette.h"
#include "game/meta/economy/currency_panel_handler.h"
#include "game/meta/economy/currency_service.h"
#include "game/meta/economy/flow/kesto_flow_handler.h"
#include "game/meta/economy/key_panel_handler.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace game {
namespace {

using V = CurrencyCounterView;

constexpr platform::Color32 kPill{18, 28, 58, 210};
constexpr platform::Color32 kPillRim{255, 255, 255, 40};
constexpr platform::Color32 kText{255, 255, 255, 255};

// The counter's root: a rectangle whose left edge sits at the position.
platform::RectTransform* Root(const char* name, platform::Transform* parent,
                              platform::Vector2 position, platform::Vector2 anchor, float width) {
    platform::RectTransform* rect = scene_view::Element(name, parent, position, {width, V::Height});
    rect->SetAnchors(anchor, anchor);
    rect->SetPivot({0, 0.5f});
    // Set after the anchors and the pivot, because the position runs from the anchor to the pivot:
    // x = 60 puts the left edge 60 units right of the anchor.
    rect->SetAnchoredPosition(position);
    return rect;
}

// The rounded pill behind the counter, growing to the right of its left edge; its rim
// is the rectangle fitted to the text.
platform::RectTransform* Pill(platform::Transform* root, float width) {
    // The rim sticks out 3 units on each side of the pill. For a width of 280 it is 286 wide and
    // runs from -3 to 283, and the 3-unit inset below brings the fill back to 0..280.
    platform::RectTransform* rim =
        scene_view::Element("Rim", root, {0, 0}, {width + 6, V::Height + 6});
    rim->SetAnchors({0, 0.5f}, {0, 0.5f});
    rim->SetPivot({0, 0.5f});
    rim->SetAnchoredPosition({-3, 0});
    auto* rimImage = scene_view::Picture(rim, kPillRim, "rounded_box");
    rimImage->SetType(platform::Image::Type::Sliced);

    // Stretched inside the rim, so resizing the rim alone carries the fill along; that is why the
    // rim is what gets returned.
    platform::RectTransform* pill = scene_view::Stretched("Background", rim->transform());
    pill->SetOffsetMin({3, 3});
    pill->SetOffsetMax({-3, -3});
    auto* image = scene_view::Picture(pill, kPill, "rounded_box");
    image->SetType(platform::Image::Type::Sliced);
    return rim;
}

// With a centred pivot the icon's middle lies at 92 / 2 + 6 = 52, so it covers 6..98 and ends 14
// units before the text at 112.
platform::Image* Icon(platform::Transform* root, const CurrencyScriptable& currency) {
    platform::RectTransform* icon =
        scene_view::Element("Icon", root, {V::IconSize / 2 + 6, 0}, {V::IconSize, V::IconSize});
    icon->SetAnchors({0, 0.5f}, {0, 0.5f});
    auto* image =
        scene_view::Picture(icon, CurrencyPalette::ForIcon(currency.icon), currency.icon.c_str());
    image->SetPreserveAspect(true);
    return image;
}

}  // namespace

CurrencyPanelHandler* BuildCurrencyCounter(platform::Transform* parent,
                                           std::shared_ptr<const CurrencyScriptable> currency,
                                           platform::Vector2 anchoredPosition,
                                           platform::Vector2 anchor) {
    // Only a starting width: the panel refits the pill to the text once it shows a value.
    const float width = 280;
    platform::RectTransform* root =
        Root("CurrencyCounter", parent, anchoredPosition, anchor, width);
    platform::GameObject* go = root->gameObject();
    platform::RectTransform* background = Pill(root->transform(), width);
    platform::Image* icon = Icon(root->transform(), *currency);

    platform::RectTransform* textRect =
        scene_view::Element("Count", root->transform(), {V::TextLeft, 0}, {width, V::Height});
    textRect->SetAnchors({0, 0.5f}, {0, 0.5f});
    textRect->SetPivot({0, 0.5f});
    textRect->SetAnchoredPosition({V::TextLeft, 0});
    auto* text = textRect->gameObject()->AddComponent<platform::Text>();
    text->SetFontSize(V::FontSize);
    text->SetFontStyle(platform::FontStyle::Bold);
    text->SetColor(kText.ToColor());
    text->SetAlignment(platform::HorizontalAlignment::Left, platform::VerticalAlignment::Middle);
    text->SetWordWrapping(false);
    text->SetRaycastTarget(false);
    // Stays on display when the panel finds no wallet, since it then never writes a value.
    text->SetText("0");

    go->AddComponent<KestoFlowHandler>();
    auto* panel = BasePanel::AddTo<CurrencyPanelHandler>(go);
    // Moved only now, since Icon above still needed the currency. It has to be set before the
    // panel is first enabled, because OnEnable looks up the wallet once.
    panel->currencyScriptable = std::move(currency);
    panel->currencyText = platform::Ref<platform::Text>(text);
    panel->currencyIcon = platform::Ref<platform::Image>(icon);
    panel->backgroundRect = platform::Ref<platform::RectTransform>(background);
    // Covers the 112 units left of the text plus room on its right: text 100 wide gives a rim of
    // 248, whose fill ends at 242, 30 units past the text's end at 212.
    panel->backgroundWidthModifier = V::WidthModifier;
    return panel;
}

KeyPanelHandler* BuildKeyRow(platform::Transform* parent,
                             std::shared_ptr<const CurrencyScriptable> currency,
                             platform::Vector2 anchoredPosition, platform::Vector2 anchor,
                             int slots) {
    const float slot = 84;
    const float padding = 20;
    // Three slots give 84 * 3 + 40 = 292, with key centres at 62, 146 and 230 and 6 units between
    // neighbouring keys.
    const float width = slot * static_cast<float>(slots) + 2 * padding;
    platform::RectTransform* root = Root("KeyRow", parent, anchoredPosition, anchor, width);
    platform::GameObject* go = root->gameObject();
    // The returned rim is not kept: a row's width depends on the slot count alone, so nothing
    // refits it.
    Pill(root->transform(), width);

    go->AddComponent<KestoFlowHandler>();
    auto* panel = BasePanel::AddTo<KeyPanelHandler>(go);
    // Copied rather than moved, because currency is read again below.
    panel->currencyScriptable = currency;
    panel->keyOn = panel->keyOff = currency->icon;
    panel->keyOnColor = CurrencyPalette::ForIcon(currency->icon).ToColor();
    panel->keyOffColor = platform::Color{1, 1, 1, 0.18f};
    for (int i = 0; i < slots; ++i) {
        platform::RectTransform* key = scene_view::Element(
            "Key", root->transform(), {padding + slot * (static_cast<float>(i) + 0.5f), 0},
            {slot - 6, slot - 6});
        key->SetAnchors({0, 0.5f}, {0, 0.5f});
        auto* image = scene_view::Picture(key, CurrencyPalette::ForIcon(currency->icon),
                                          currency->icon.c_str());
        image->SetPreserveAspect(true);
        panel->keys.emplace_back(image);
    }
    // Key pieces fly to the middle slot.
    if (!panel->keys.empty())
        panel->currencyIcon = panel->keys[panel->keys.size() / 2];
    return panel;
}

void BuildCurrencyBar(platform::RectTransform* bar, std::vector<platform::Ref<BasePanel>>& panels) {
    const auto& assets = Kesto::Settings()->Section<CurrencySection>().currencyScriptables;
    auto asset = [&](int index) -> std::shared_ptr<const CurrencyScriptable> {
        // A negative index converts to a huge size_t, so one comparison rejects both ends. The
        // null result, like a null entry, skips that counter.
        return static_cast<std::size_t>(index) < assets.size()
                   ? assets[static_cast<std::size_t>(index)]
                   : nullptr;
    };
    platform::Transform* parent = bar->transform();
    if (auto gems = asset(CurrencyService::Gems))
        panels.emplace_back(BuildCurrencyCounter(parent, gems, {0, 0}, {0, 0.5f}));
    if (auto tickets = asset(CurrencyService::SkipItTickets))
        panels.emplace_back(BuildCurrencyCounter(parent, tickets, {220, 0}, {0, 0.5f}));
    // One even gap between the counters; the key row, last, may hide without leaving a hole.
    if (auto keys = asset(CurrencyService::Keys))
        panels.emplace_back(BuildKeyRow(parent, keys, {440, 0}, {0, 0.5f}));
}

void BuildRunCurrencyColumn(platform::Transform* root,
                            std::vector<platform::Ref<BasePanel>>& panels) {
    const auto& assets = Kesto::Settings()->Section<CurrencySection>().currencyScriptables;
    const float left = 160;  // design units right of the centre: clear of the centred score
    // The rows lie 120 apart and a rim is 110 high, which leaves 10 units between the two pills. A
    // list too short for an index skips that row.
    if (assets.size() > static_cast<std::size_t>(CurrencyService::Gems))
        panels.emplace_back(
            BuildCurrencyCounter(root, assets[CurrencyService::Gems], {left, 700}, {0.5f, 0.5f}));
    if (assets.size() > static_cast<std::size_t>(CurrencyService::Keys))
        panels.emplace_back(
            BuildKeyRow(root, assets[CurrencyService::Keys], {left, 580}, {0.5f, 0.5f}));
}

platform::GameObject* BuildCurrencyCanvas(platform::Transform* parent) {
    platform::GameObject* canvas =
        scene_view::ScreenCanvas("CurrencyCanvas", V::CurrencyCanvasSortingOrder, parent);
    canvas->SetTag(KestoFlowHandler::CurrencyCanvasTag);
    return canvas;
}

}  // namespace game
