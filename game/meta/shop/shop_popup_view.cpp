/*
 * Builds the skin shop's object tree in code and stores pointers to its parts in the fields of
 * `ShopPopup`, which works with them afterwards. `Build` makes the popup frame, then the counter,
 * preview and score bar, then the pages, the pager and the tabs. Pages and tabs are both made from
 * the `kPages` table, so a position in that table is also the position in `itemContainerManagers`
 * and in `tabs`. The tabs hold a pointer to the pager and so have to be built after it.
 */
#include "game/meta/shop/shop_popup_view.h"

#include <string>

#include "game/foundation/scenes/scene_view_parts.h"
#include "game/meta/economy/currency_counter_view.h"
#include "game/meta/economy/currency_panel_handler.h"
#include "game/meta/economy/currency_section.h"
#include "game/meta/meta_ui/item_container.h"
#include "game/meta/meta_ui/item_container_manager.h"
#include "game/meta/meta_ui/skin_score_group_handler.h"
#include "game/meta/shop/shop_popup.h"
#include "game/meta/unlockables/unlockable_button_view.h"
#include "game/ui/buttons/default_button.h"
#include "game/ui/buttons/tab_container.h"
#include "game/ui/hud/skin_image.h"
#include "game/ui/hud/ui_kit.h"
#include "game/ui/hud/ui_palette.h"
#include "game/ui/popups/popup_frame.h"
#include "platform/core/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/grid_layout_group.h"
#include "platform/ui/horizontal_pager.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/recycling_list.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"
#include "platform/ui/text_sprite_sheet.h"

namespace game {
namespace {

namespace palette = ui_palette;
using platform::Color32;
using platform::Vector2;

// One row describes a category. `type` goes to the grid and also chooses the page's unlock
// buttons, `tab` serves as both object name and visible label, and `unlocked` is the face colour
// handed to the grid.
struct PageLook {
    UnlockType type;
    const char* tab;
    const char* caption;
    Color32 unlocked;
};

// Page 1 is the score page, the one that goes when score skins are switched off.
const PageLook kPages[] = {
    {UnlockType::Gems, "BASIC", "Buy with gems, or win one at random", {64, 76, 150}},
    {UnlockType::Score, "RARE", "Earned by scoring in your runs", {40, 112, 160}},
    {UnlockType::Key, "EPIC", "Found in the key chest", {118, 66, 164}},
    {UnlockType::Planets, "PLANETS", "Gifts of the daily reward", {36, 70, 130}},
    {UnlockType::Rockets, "ROCKETS", "Gifts of the daily reward", {72, 56, 140}},
    {UnlockType::Emoji, "EMOJI", "Gifts of the daily reward", {150, 104, 36}},
    {UnlockType::Car, "CARS", "Gifts of the daily reward", {40, 118, 104}},
    {UnlockType::Animal, "PETS", "Gifts of the daily reward", {132, 80, 60}},
};
// Shared by all the pages, so locked cells look the same in every category while
// `PageLook::unlocked` differs.
constexpr Color32 kLockedFace{34, 36, 66};

// Returns a recipe, not an object: the lambda makes a new container each time it is run. Four
// columns need four cells and three gaps of 26, so of the 960 page width 882 is left for cells, or
// 220.5 each before any padding. A larger `kCellSize` would overflow the page.
platform::Template GridCell() {
    return {"ItemContainer", [] {
                platform::GameObject* go = platform::GameObject::Create("ItemContainer");
                platform::RectTransform::Of(go)->SetSizeDelta(
                    {ShopPopupView::kPageWidth, ShopPopupView::kGridHeight});
                auto* grid = go->AddComponent<platform::GridLayoutGroup>();
                const float cell = UnlockableButtonView::kCellSize;
                grid->SetCellSize({cell, cell});
                grid->SetSpacing({26, 26});
                grid->SetConstraint(platform::GridLayoutGroup::Constraint::FixedColumnCount);
                grid->SetConstraintCount(4);
                grid->SetChildAlignment(platform::TextAnchor::UpperCenter);
                grid->SetPadding({0, 0, 20, 0});
                go->AddComponent<ItemContainer>();
                return go;
            }};
}

// A warm or blue button with an icon left of its label.
platform::GameObject* ActionButton(platform::Transform* parent, const char* name, Vector2 position,
                                   Vector2 size, Color32 colour, Color32 shade, const char* icon,
                                   const std::string& text, platform::Text** label = nullptr) {
    platform::Image* face = ui_kit::ButtonFace(parent, name, position, size, colour, shade);
    // The icon and label hang on the face's first child, so this depends on `ButtonFace` having
    // made one.
    platform::Transform* top = face->transform()->GetChild(0);
    // Placed from the left edge so it follows the button's width. At 440 wide the centre is -162
    // and the icon spans -193 to -131. The label is then 320 wide around 34, from -126 to 194,
    // which clears the icon by 5.
    ui_kit::Icon(top, "Icon", icon, {-size.x / 2 + 58, 0}, {62, 62}, palette::kText);
    platform::Text* t =
        ui_kit::Label(top, "Label", {34, 0}, {size.x - 120, size.y - 16}, text, 44, palette::kText);
    // Only a caller that needs to change the text later passes `label`; the others leave it null.
    if (label)
        *label = t;
    ui_kit::Finish<DefaultButton>(face);
    return face->gameObject();
}

void BuildPageActions(ShopPopup* popup, platform::Transform* page, const PageLook& look) {
    // On a page 900 high this is -385, so a button of 124 spans -447 to -323 and ends 3 above the
    // page's bottom edge. The caption sits at -290 and reaches up to -265, just under the grid,
    // which ends at -260. Changing the page or grid height moves these against each other.
    const float y = -ShopPopupView::kPageHeight / 2 + 65;
    ui_kit::Label(page, "Caption", {0, y + 95}, {900, 50}, look.caption, 34, palette::kTextDim,
                  false);
    switch (look.type) {
        case UnlockType::Gems: {
            // The label is kept in `unlockCostGem` so that the price can replace the "0" it is
            // built with. The two buttons, 440 wide at -232 and 232, leave a gap of 24 between
            // them.
            platform::Text* cost = nullptr;
            popup->gemUnlockButton =
                ActionButton(page, "UnlockGemButton", {-232, y}, {440, 124}, palette::kAction,
                             palette::kActionShade, "gem", "0", &cost);
            popup->unlockCostGem = cost;
            popup->unlockButtonRewarded =
                ActionButton(page, "UnlockAdButton", {232, y}, {440, 124}, palette::kWarm,
                             palette::kWarmShade, "gift", "FREE");
            break;
        }
        case UnlockType::Score:
            popup->rareUnlockButton =
                ActionButton(page, "RareUnlockButton", {0, y}, {600, 124}, palette::kWarm,
                             palette::kWarmShade, "ticket", "CLAIM A RARE SKIN");
            break;
        case UnlockType::Key: {
            platform::GameObject* panel =
                ActionButton(page, "KeyPanel", {0, y}, {600, 124}, palette::kWarm,
                             palette::kWarmShade, "key", "GET 3 KEYS");
            popup->keyPanel = panel;
            break;
        }
        // The remaining categories are gifts of the daily reward, so their pages get a caption and
        // no unlock button.
        default:
            break;
    }
}

void BuildPage(ShopPopup* popup, platform::Transform* content, std::size_t index) {
    const PageLook& look = kPages[index];
    platform::RectTransform* page = scene_view::Element(
        look.tab, content, {0, 0}, {ShopPopupView::kPageWidth, ShopPopupView::kPageHeight});
    // Lines the grid's top up with the page's top: 450 - 355 = 95, so it covers 450 down to -260
    // and leaves the rest of the page for the caption and buttons.
    const float listY = ShopPopupView::kPageHeight / 2 - ShopPopupView::kGridHeight / 2;
    platform::RectTransform* view =
        scene_view::Element("Grid", page->transform(), {0, listY},
                            {ShopPopupView::kPageWidth, ShopPopupView::kGridHeight});
    platform::GameObject* listContent = platform::GameObject::Create("Content", view->transform());
    auto* scroll = view->gameObject()->AddComponent<platform::ScrollRect>();
    scroll->SetContent(platform::RectTransform::Of(listContent));
    // The grid scrolls only vertically and the scroll around the pages only horizontally, so the
    // two nested scrolls do not move along the same axis.
    scroll->SetHorizontal(false);
    scroll->SetMovementType(platform::ScrollRect::MovementType::Clamped);
    auto* list = view->gameObject()->AddComponent<platform::RecyclingList>();

    auto* grid = page->gameObject()->AddComponent<ItemContainerManager>();
    grid->shopPopup = popup;
    grid->list = list;
    grid->basicContainer = GridCell();
    grid->basicContainerHeight = ShopPopupView::kGridHeight;
    grid->cellTemplate = UnlockableButtonView::Template();
    // Despite the field's name, this gets the colour of whichever category the page shows, not
    // only that of the gem page.
    grid->buttonBgGems = {"rounded_box", look.unlocked};
    grid->closeBg = {"rounded_box", kLockedFace};
    // This `index` is the category, unlike `TabContainer::index` below, which is a position in the
    // row of tabs.
    grid->index = look.type;
    // Appended in table order, which keeps entry i of this list matched with tab i.
    popup->itemContainerManagers.emplace_back(grid);
    BuildPageActions(popup, page->transform(), look);
}

void BuildTabs(ShopPopup* popup, platform::Transform* card, platform::HorizontalPager* pager) {
    constexpr float kTabWidth = 112, kGap = 8, kY = 292;
    const float count = static_cast<float>(std::size(kPages));
    // Centres the row. Eight tabs of 112 with seven gaps of 8 take 952, so the first centre is
    // -476 + 56 = -420 and, at 120 a step, the last is 420. On the card of 1020 that leaves 34 on
    // each side, so a ninth tab would not fit at this width.
    const float left = -(count * kTabWidth + (count - 1) * kGap) / 2 + kTabWidth / 2;
    for (std::size_t i = 0; i < std::size(kPages); ++i) {
        const float x = left + static_cast<float>(i) * (kTabWidth + kGap);
        platform::Image* face = ui_kit::ButtonFace(card, kPages[i].tab, {x, kY}, {kTabWidth, 76},
                                                   popup->tabColor, {24, 26, 52});
        ui_kit::Label(face->transform()->GetChild(0), "Label", {0, 0}, {kTabWidth - 4, 60},
                      kPages[i].tab, 21, palette::kText);
        auto* button = ui_kit::Finish<DefaultButton>(face);
        // Each tab has a canvas of its own so that its sorting can be switched separately, raising
        // the current tab above the rest.
        auto* tabCanvas = face->gameObject()->AddComponent<platform::Canvas>();
        auto* tab = face->gameObject()->AddComponent<TabContainer>();
        tab->canvas = tabCanvas;
        tab->index = static_cast<int>(i);
        tab->tabButton = button;
        tab->scrollSnap = pager;
        popup->tabs.emplace_back(tab);
    }
}

// The glow, disc, ring and skin share the centre at height 612 and must be moved together. The
// ring is 20 wider than the disc, so it shows 10 beyond it on each side. The name starts empty,
// and both it and the skin are kept in the popup to be filled in.
void BuildPreview(ShopPopup* popup, platform::Transform* card) {
    ui_kit::Icon(card, "Spotlight", "glow", {0, 612}, {460, 460}, {120, 150, 255, 120});
    ui_kit::Icon(card, "Pedestal", "circle", {0, 612}, {270, 270}, {30, 30, 62});
    ui_kit::Icon(card, "PedestalRing", "ring", {0, 612}, {290, 290}, palette::kCardEdge);
    popup->selectedSkin = SkinImage::Create(card, "SelectedSkin", {0, 612}, 200);
    popup->selectedSkinName =
        ui_kit::Label(card, "SelectedSkinName", {0, 444}, {600, 60}, "", 46, palette::kText);
}

void BuildScoreBar(platform::Transform* card) {
    platform::RectTransform* group =
        scene_view::Element("SkinScoreGroup", card, {0, 372}, {700, 60});
    ui_kit::Icon(group->transform(), "Star", "star", {-320, 0}, {52, 52}, palette::kGold);
    // The track and the fill have the same position and size, so a full bar covers the track
    // exactly. Change one and the other has to follow.
    ui_kit::RoundedBox(group->transform(), "Track", {20, 0}, {600, 34}, palette::kBar);
    platform::Image* fill =
        scene_view::Picture(scene_view::Element("Fill", group->transform(), {20, 0}, {600, 34}),
                            palette::kGold, "rounded_box");
    // With the filled type the bar is drawn up to a fraction of its width, so progress needs no
    // resizing and the rounded box keeps its shape.
    fill->SetType(platform::Image::Type::Filled);
    fill->SetFillMethod(platform::FillMethod::Horizontal);
    auto* bar = group->gameObject()->AddComponent<SkinScoreGroupHandler>();
    // Set before the handler is used to tell it that this bar belongs to the shop. The popup gets
    // no pointer to the bar.
    bar->isOnShopPopup = true;
    bar->fillBar = fill;
}

platform::GameObject* Build() {
    PopupFrameStyle style;
    style.cardSize = {1020, 1800};
    style.title = "SKIN SHOP";
    PopupFrame frame = BuildPopupFrame<ShopPopup>("ShopPopup", style);
    // The cast holds because the frame was built for `ShopPopup` just above; the two types must be
    // changed together.
    auto* popup = static_cast<ShopPopup*>(frame.popup);
    platform::Transform* card = frame.card->transform();

    const std::vector<std::shared_ptr<CurrencyScriptable>>& currencies =
        Kesto::Settings()->Section<CurrencySection>().currencyScriptables;
    // Calling `front()` on an empty vector is undefined, so without configured currencies no
    // counter is built and `gemCounter` is left as it was. The gem currency is taken by position,
    // so it has to come first in the settings.
    if (!currencies.empty())
        popup->gemCounter =
            BuildCurrencyCounter(card, currencies.front(), {-480, 776}, {0.5f, 0.5f});
    popup->closeButton =
        ui_kit::LabelButton<DefaultButton>(card, "CloseButton", {452, 866}, {108, 108},
                                           palette::kDanger, palette::kDangerShade, "X", 56);
    BuildPreview(popup, card);
    BuildScoreBar(card);

    platform::RectTransform* viewport =
        scene_view::Element("Pages", card, {0, ShopPopupView::kPagerY},
                            {ShopPopupView::kPageWidth, ShopPopupView::kPageHeight});
    // Clips the content to one page, so the neighbouring pages are not drawn over the card's
    // edges.
    viewport->gameObject()->AddComponent<platform::RectMask>();
    platform::GameObject* content = platform::GameObject::Create("Content", viewport->transform());
    auto* pagesScroll = viewport->gameObject()->AddComponent<platform::ScrollRect>();
    pagesScroll->SetContent(platform::RectTransform::Of(content));
    pagesScroll->SetVertical(false);
    for (std::size_t i = 0; i < std::size(kPages); ++i)
        BuildPage(popup, content->transform(), i);
    auto* pager = viewport->gameObject()->AddComponent<platform::HorizontalPager>();
    popup->scroll = pager;
    popup->scrollComponent = pagesScroll;
    BuildTabs(popup, card, pager);

    platform::Text* dots =
        ui_kit::Label(card, "PageDots", {0, -700}, {800, 60}, "", 34, palette::kText);
    // The order sets the numbers used in the dot text: sprite 0 is the filled circle for the
    // current page and sprite 1 the ring for the others. Swapping the names would mark every page
    // but the current one.
    dots->SetSpriteSheet(platform::TextSpriteSheet::FromAtlas("ShopPageDots", {"circle", "ring"}));
    popup->pageText = dots;
    // An element without a picture that serves only as a position for toasts.
    popup->toastStartPos = scene_view::Element("ToastStart", card, {0, -100}, {10, 10});
    return frame.root;
}

}  // namespace

// Hands over `Build` as a function, so the tree is made when the template is used and not here.
PanelTemplate ShopPopupView::Template() {
    return PanelTemplate::Of<ShopPopup>({"ShopPopup", Build});
}

}  // namespace game
