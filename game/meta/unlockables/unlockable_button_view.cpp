/*
 * Builds the object tree of one shop cell in code. The root carries an UnlockableButtonHandler,
 * and as each part is created its pointer is stored in that handler, so the handler can change the
 * parts later without searching the tree. The template only pairs a name with the build function;
 * nothing is created until that function is called.
 */
#include "game/meta/unlockables/unlockable_button_view.h"

#include "game/foundation/scenes/scene_view_parts.h"
#include "game/meta/unlockables/unlockable_button_handler.h"
#include "game/ui/buttons/default_button.h"
#include "game/ui/hud/skin_image.h"
#include "game/ui/hud/ui_kit.h"
#include "game/ui/hud/ui_palette.h"
#include "platform/core/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace game {
namespace {

namespace palette = ui_palette;
using platform::Color32;

// Cell faces by category (Gems, Score, Key, Planets, Rockets, Emoji, Car, Animal): calm
// when not worn, brighter when worn.
constexpr Color32 kFaces[] = {{64, 76, 150}, {40, 112, 160}, {118, 66, 164}, {36, 70, 130},
                              {72, 56, 140}, {150, 104, 36}, {40, 118, 104}, {132, 80, 60}};
// Entry i is the worn counterpart of kFaces[i]. The fill loop in Build runs to the size of kFaces
// and indexes both tables, so they must keep the same length and order.
constexpr Color32 kPicked[] = {{92, 110, 210}, {54, 150, 214}, {160, 92, 220}, {56, 104, 190},
                               {104, 82, 200}, {214, 150, 50}, {52, 166, 146}, {186, 112, 84}};

platform::GameObject* Build() {
    const float size = UnlockableButtonView::kCellSize;
    platform::GameObject* root = platform::GameObject::Create("UnlockableButton");
    platform::RectTransform::Of(root)->SetSizeDelta({size, size});
    auto* cell = root->AddComponent<UnlockableButtonHandler>();

    // Created before the background so it lies behind it. It is 226 wide against 210, which leaves
    // a gold rim of 8 units on each side.
    platform::Image* outline = ui_kit::RoundedBox(root->transform(), "SelectedOutline", {0, 0},
                                                  {size + 16, size + 16}, palette::kGold);
    outline->gameObject()->SetActive(false);
    cell->selectedOutline = outline;

    platform::Image* bg =
        ui_kit::RoundedBox(root->transform(), "Background", {0, 0}, {size, size}, kFaces[0]);
    bg->SetRaycastTarget(true);
    cell->bgImage = bg;
    cell->button = BaseButton::AddTo<DefaultButton>(bg->gameObject());
    // A soft disc behind the skin, so dark skins read on dark faces.
    ui_kit::Icon(bg->transform(), "Halo", "glow", {0, 12}, {190, 190}, {255, 255, 255, 70});
    cell->skinImage = SkinImage::Create(bg->transform(), "Skin", {0, 12}, 128);

    // With a 210 cell the centre is at 105 - 34 = 71 on both axes, so the 56-wide badge ends at
    // 99, 6 units inside the corner.
    platform::Image* lock =
        ui_kit::Icon(bg->transform(), "Lock", "circle", {size / 2 - 34, size / 2 - 34}, {56, 56},
                     {24, 22, 48, 230});
    ui_kit::Icon(lock->transform(), "Icon", "lock", {0, 0}, {34, 34}, palette::kText);
    cell->lockedImage = lock;

    platform::Image* price = ui_kit::RoundedBox(bg->transform(), "Price", {0, -size / 2 + 30},
                                                {140, 46}, {20, 20, 44, 220});
    ui_kit::Icon(price->transform(), "Gem", "gem", {-44, 0}, {34, 34}, {120, 220, 255});
    cell->priceField =
        ui_kit::Label(price->transform(), "Amount", {16, 0}, {90, 44}, "0", 32, palette::kText);
    cell->priceFieldParent = price->gameObject();

    // Takes the same spot as the price pill, centred at -105 + 30 = -75, and is slightly larger.
    // It starts hidden because the two would overlap.
    platform::Image* claim = ui_kit::RoundedBox(bg->transform(), "Claim", {0, -size / 2 + 30},
                                                {150, 48}, palette::kWarm);
    ui_kit::Icon(claim->transform(), "Ticket", "ticket", {-46, 0}, {36, 36}, palette::kText);
    ui_kit::Label(claim->transform(), "Label", {16, 0}, {100, 44}, "CLAIM", 28, palette::kText);
    claim->gameObject()->SetActive(false);
    cell->rewardedSkipItHandler = claim->gameObject();

    for (std::size_t i = 0; i < std::size(kFaces); ++i) {
        cell->defaultSprites.push_back({"rounded_box", kFaces[i]});
        cell->pickSprites.push_back({"rounded_box", kPicked[i]});
    }
    return root;
}

}  // namespace

platform::Template UnlockableButtonView::Template() {
    return {"UnlockableButton", Build};
}

}  // namespace game
