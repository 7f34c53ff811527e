/*
 * Builds the object trees of two popups in code and wraps each builder in a PanelTemplate. A
 * builder fills a PopupFrameStyle, lets BuildPopupFrame create the root, the card and the popup
 * component, then hangs its elements under the card. Along the way it stores pointers to the parts
 * in the popup's own fields, which is how the popup reaches them later. The leaderboard builder
 * calls BuildRow for the rivals and once more for the player.
 */
#include "game/meta/score_claim/score_claim_popup_view.h"

#include "game/foundation/scenes/scene_view_parts.h"
#include "game/meta/meta_ui/flag_image.h"
#include "game/meta/meta_ui/leaderboard_element_handler.h"
#include "game/meta/meta_ui/name_manager.h"
#include "game/meta/score_claim/leaderboard_popup.h"
#include "game/meta/score_claim/score_claim_popup.h"
#include "game/ui/buttons/default_button.h"
#include "game/ui/hud/ui_kit.h"
#include "game/ui/hud/ui_palette.h"
#include "game/ui/popups/popup_frame.h"
#include "platform/ui/rect_mask.h"

namespace game {
namespace {

namespace palette = ui_palette;
using scene_view::Element;

platform::GameObject* BuildClaim() {
    PopupFrameStyle style;
    style.cardSize = {860, 1100};
    style.title = "New Skin!";
    PopupFrame frame = BuildPopupFrame<ScoreClaimPopup>("ScoreClaimPopup", style);
    auto* popup = static_cast<ScoreClaimPopup*>(frame.popup);
    platform::Transform* card = frame.card->transform();
    ui_kit::Label(card, "Subtitle", {0, 330}, {760, 70}, "Your score earned a skin", 44,
                  palette::kTextDim, false);
    // The glow is wider than its group: 520 against 420, so it reaches 50 past each side. Glow,
    // ring and skin share this parent, so moving or scaling the group carries them together.
    platform::RectTransform* group = Element("SkinGroup", card, {0, 60}, {420, 420});
    ui_kit::Icon(group->transform(), "Glow", "glow", {0, 0}, {520, 520}, palette::kGold);
    ui_kit::Icon(group->transform(), "Ring", "ring", {0, 0}, {360, 360}, palette::kGold);
    // Gets no image here; the popup receives just its transform.
    platform::RectTransform* skin = Element("SelectedSkin", group->transform(), {0, 0}, {240, 240});
    popup->skinGroup = group->transform();
    popup->selectedSkin = skin->transform();

    auto* claim =
        ui_kit::LabelButton<DefaultButton>(card, "ClaimButton", {0, -260}, {620, 160},
                                           palette::kWarm, palette::kWarmShade, "   Claim", 72);
    // The icon spans x from -245 to -155 inside the 620-wide button, and the caption's leading
    // spaces leave room for it.
    ui_kit::Icon(claim->transform(), "Video", "ticket", {-200, ui_kit::kRaise}, {90, 90},
                 {255, 255, 255});
    popup->claimButton = claim;
    popup->loseButton = ui_kit::LabelButton<DefaultButton>(
        card, "LoseButton", {0, -420}, {360, 90}, palette::kBar, palette::kCardEdge, "Later", 44);
    return frame.root;
}

constexpr int kRivalRows = 45;
// The card is 60 wider than this, and a 760 row leaves 20 free on each side of the window.
constexpr float kBoardWidth = 800;
constexpr float kRowWidth = 760;

// One row: the rank, the flag, the name and the score on a rounded strip.
LeaderboardElementHandler* BuildRow(platform::Transform* parent, const char* name, float y,
                                    bool isHuman) {
    const platform::Color32 strip = isHuman ? palette::kWarm : palette::kBar;
    platform::RectTransform* row = Element(name, parent, {0, y}, {kRowWidth, 110});
    platform::Transform* r = row->transform();
    // Must be created before the strip and sits 6 lower, so that only its bottom edge shows.
    if (isHuman)
        ui_kit::RoundedBox(r, "Shade", {0, -6}, {kRowWidth, 110}, palette::kWarmShade);
    platform::Image* bg = ui_kit::RoundedBox(r, "Bg", {0, 0}, {kRowWidth, 110}, strip);
    auto* handler = row->gameObject()->AddComponent<LeaderboardElementHandler>();
    // Columns are offsets from the row's centre, whose edges lie at -380 and 380: the rank spans
    // -370 to -210, the flag starts right there, and the score ends at 370.
    handler->rankText = ui_kit::Label(r, "Rank", {-290, 0}, {160, 80}, "0", 40,
                                      isHuman ? palette::kText : palette::kGold);
    handler->flag =
        Element("Flag", r, {-170, 0}, {80, 56})->gameObject()->AddComponent<FlagImage>();
    handler->nameText = ui_kit::Label(r, "Name", {40, 0}, {320, 80}, "", 40, palette::kText, false);
    handler->scoreText = ui_kit::Label(r, "Score", {280, 0}, {180, 80}, "", 40, palette::kText);
    handler->bg = bg;
    return handler;
}

platform::GameObject* BuildLeaderboard() {
    PopupFrameStyle style;
    style.cardSize = {kBoardWidth + 60, 1300};
    style.title = "Leaderboard";
    style.closesOnBackdrop = false;
    PopupFrame frame = BuildPopupFrame<LeaderboardPopup>("LeaderboardPopup", style);
    auto* popup = static_cast<LeaderboardPopup*>(frame.popup);
    // The rivals' names and flags come with the board.
    auto* names = frame.root->AddComponent<NameManager>();
    names->countries = NameManager::AuthoredCountries();
    names->restOfWorld = NameManager::AuthoredRestOfWorld();
    platform::Transform* card = frame.card->transform();
    // The rows scroll under a window; the player's row sits in its middle, above them.
    platform::RectTransform* window = Element("Window", card, {0, -60}, {kBoardWidth, 1040});
    window->gameObject()->AddComponent<platform::RectMask>();
    // Height 10 is not the height of the list: rows are placed by offset from this centre and
    // spread far beyond it, so moving this one element scrolls them all.
    platform::RectTransform* rows = Element("Rows", window->transform(), {0, 0}, {kRowWidth, 10});
    for (int i = 0; i < kRivalRows; ++i) {
        // The slot at y 0 stays empty for the player. The last row above, i = kRowsAbove - 1,
        // lands at +kRowHeight and the next, i = kRowsAbove, at -kRowHeight, so the order runs
        // from top to bottom.
        const float y = i < LeaderboardPopup::kRowsAbove
                            ? LeaderboardPopup::kRowHeight *
                                  static_cast<float>(LeaderboardPopup::kRowsAbove - i)
                            : -LeaderboardPopup::kRowHeight *
                                  static_cast<float>(i - LeaderboardPopup::kRowsAbove + 1);
        popup->leaderboardElements.push_back(BuildRow(rows->transform(), "Row", y, false));
    }
    // A child of the window, not of Rows, so it stays put while the rivals move.
    popup->human = BuildRow(window->transform(), "You", 0, true);
    return frame.root;
}

}  // namespace

PanelTemplate ScoreClaimPopupView::LeaderboardTemplate() {
    return PanelTemplate::Of<LeaderboardPopup>({"LeaderboardPopup", BuildLeaderboard});
}

PanelTemplate ScoreClaimPopupView::Template() {
    return PanelTemplate::Of<ScoreClaimPopup>({"ScoreClaimPopup", BuildClaim});
}

}  // namespace game
