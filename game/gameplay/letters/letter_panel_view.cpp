/*
 * Builds the word panel's objects in code and hands back the panel component with its references
 * filled in. The root is created at its resting place, so nothing here moves it; showing,
 * colouring and paying are left to the component. The two label texts start empty, and the gift
 * text also starts at zero scale.
 */
#include "game/gameplay/letters/letter_panel_view.h"

#include "game/foundation/scenes/scene_view_parts.h"
#include "game/gameplay/letters/letter_panel.h"
#include "game/ui/hud/ui_kit.h"
#include "game/ui/hud/ui_palette.h"
#include "platform/ui/text_sprite_sheet.h"

namespace game {

namespace palette = ui_palette;

// Seen from their centres, the 680-wide tile row spans -450 to 230 and the 200-wide gift chip at
// 345 spans 245 to 445, so the shift to the left keeps them 15 apart.
constexpr float kTilesX = -110;

LetterPanel* LetterPanelView::Build(platform::Transform* canvas) {
    // The resting height is 600 + 560 = 1160, so a slide of kSlide downwards ends exactly at
    // kShownY.
    platform::RectTransform* rect =
        scene_view::Element("LetterPanel", canvas, {0, kShownY + LetterPanel::kSlide}, {960, 280});
    platform::Transform* root = rect->transform();
    auto* panel = rect->gameObject()->AddComponent<LetterPanel>();
    ui_kit::RoundedBox(root, "Shade", {0, -10}, {960, 280}, {20, 18, 48, 160});
    panel->bg = ui_kit::RoundedBox(root, "Background", {0, 0}, {960, 280}, palette::kAction);
    // Must match the colour the background was just built with, or the panel would change shade
    // when it is set back to blue.
    panel->bgBlue = palette::kAction;
    panel->bgGreen = palette::kPlay;
    platform::RectTransform* row = scene_view::Element("Tiles", root, {kTilesX, 0}, {680, 160});
    panel->tileRow = row;
    // The word's markup, kept with the tiles for anything that reads the panel's words.
    platform::Text* word =
        ui_kit::Label(root, "Word", {kTilesX, 0}, {680, 160}, "", 155, palette::kText);
    // The markup marks the uncollected letters with a colour tag, which would otherwise be plain
    // characters.
    word->SetRichText(true);
    // Disabled so that it does not draw over the tiles in the same place; its text can still be
    // set and read.
    word->SetEnabled(false);
    panel->wordText = word;
    ui_kit::RoundedBox(root, "GiftChip", {345, 0}, {200, 200}, {255, 255, 255, 60});
    panel->giftImage = ui_kit::Icon(root, "Gift", "gift", {345, 6}, {140, 140}, palette::kGold);
    platform::Text* gift =
        ui_kit::Label(root, "GiftText", {345, 0}, {240, 150}, "", 64, palette::kText);
    gift->SetRichText(true);
    // The gem is the sheet's one entry, which is what the prize text's <sprite=0> refers to.
    gift->SetSpriteSheet(platform::TextSpriteSheet::FromAtlas("WordPrize", {"gem"}));
    gift->transform()->SetLocalScale({0, 0, 1});
    panel->giftText = gift;
    return panel;
}

}  // namespace game
