/*
 * Builds the level-end screen in code, from the full-screen background down to the piggy bank at
 * the bottom. Build gets a frame from menu_frame_detail and hangs the elements under its root;
 * siblings made later draw over earlier ones, so creation order is also layer order. Helpers make
 * the shine and the confetti and return one handle each. Components such as the score table and
 * the currency collector are wired to the elements they drive. At the end the pointers the menu
 * needs are stored in its fields and the menu is returned.
 */
#include "game/menus/level_end/game_fail_menu_view.h"

#include <array>

#include "game/foundation/scenes/scene_view_parts.h"
#include "game/gameplay/feedback/multiplier_indicator.h"
#include "game/gameplay/feedback/multiplier_view.h"
#include "game/gameplay/feedback/score_table.h"
#include "game/menus/common/menu_frame.h"
#include "game/menus/common/rewarded_skip_it_handler.h"
#include "game/menus/level_end/game_fail_menu.h"
#include "game/meta/economy/flow/kesto_flow_handler.h"
#include "game/meta/meta_ui/skin_score_group_handler.h"
#include "game/meta/piggy_bank/piggy_currency_collector.h"
#include "game/ui/buttons/default_button.h"
#include "game/ui/hud/ui_kit.h"
#include "game/ui/hud/ui_palette.h"

namespace game {

namespace palette = ui_palette;
using scene_view::Element;

namespace {

constexpr platform::Color32 kPiggy{255, 138, 170};
constexpr platform::Color32 kPiggyShade{214, 92, 132};

// Rays of light that turn slowly behind the header.
platform::Transform* BuildShine(platform::Transform* root) {
    // A tiny anchor at the header's height. The rays are its children, so turning this one
    // transform turns them together.
    platform::RectTransform* shine = Element("Shine", root, {0, 560}, {10, 10});
    // Each ray is a long bar centred on the anchor, so it shows on both sides. Six bars at 0, 30,
    // 60, 90, 120 and 150 degrees therefore give twelve evenly spaced beams; a bar at 180 would
    // fall on the first.
    for (int i = 0; i < 6; ++i) {
        // An alpha of 26 out of 255 is about a tenth, which keeps the rays faint; where they cross
        // near the centre they add up and look brighter.
        platform::Image* ray = ui_kit::Icon(shine->transform(), "Ray", "square", {0, 0}, {70, 1500},
                                            {255, 222, 120, 26});
        ray->transform()->SetLocalRotation(30.0f * static_cast<float>(i));
    }
    return shine->transform();
}

// The bits hang under one group and the group's object is returned, so the menu can switch or move
// them all through a single pointer.
platform::GameObject* BuildConfetti(platform::Transform* root) {
    platform::RectTransform* group = Element("Confetti", root, {0, 560}, {10, 10});
    struct Bit {
        const char* sprite;
        platform::Vector2 at;
        float size;
        platform::Color32 colour;
    };
    // Positions are relative to the group, which sits at (0, 560): the first star at (-420, 80)
    // ends up at (-420, 640) under the root.
    constexpr std::array<Bit, 8> kBits{{{"star", {-420, 80}, 70, palette::kGold},
                                        {"star", {430, 120}, 56, palette::kGold},
                                        {"circle", {-330, -90}, 28, {238, 84, 96}},
                                        {"circle", {350, -70}, 24, {72, 206, 110}},
                                        {"star", {-250, 200}, 40, {255, 255, 255}},
                                        {"circle", {260, 210}, 30, {70, 146, 255}},
                                        {"star", {480, -10}, 36, {255, 138, 48}},
                                        {"circle", {-470, 10}, 22, {255, 138, 170}}}};
    for (const Bit& bit : kBits)
        ui_kit::Icon(group->transform(), "Bit", bit.sprite, bit.at, {bit.size, bit.size},
                     bit.colour);
    return group->gameObject();
}

}  // namespace

// The steps depend on their order: the frame comes first because everything is parented to its
// root, and the menu component comes late because its fields point at elements that must exist by
// then.
GameFailMenu* GameFailMenuView::Build(platform::Transform* canvas) {
    MenuFrame frame = menu_frame_detail::BuildFrame(canvas, "GameFailMenu");
    platform::Transform* root = frame.root->transform();
    // The background takes raycasts, so a touch that misses the buttons stops here and does not
    // reach what lies behind the screen.
    scene_view::Picture(scene_view::Stretched("Background", root), palette::kScreen)
        ->SetRaycastTarget(true);
    // The background was just appended, so it would cover whatever BuildFrame made; as first
    // sibling it is drawn behind everything. Index 1 is the background only while BuildFrame
    // leaves exactly one child under the root. If that count changes, this line moves the wrong
    // element.
    frame.root->transform()->GetChild(1)->SetAsFirstSibling();
    ui_kit::Icon(root, "Glow", "glow", {0, 480}, {1300, 1200}, palette::kScreenGlow);
    platform::Transform* shine = BuildShine(root);

    // The header: a ribbon with the result, a star above it and the confetti around.
    platform::RectTransform* header = Element("Header", root, {0, 560}, {900, 400});
    ui_kit::Icon(header->transform(), "StarGlow", "glow", {0, 110}, {360, 360}, palette::kGold);
    ui_kit::Icon(header->transform(), "Star", "star", {0, 110}, {190, 190}, palette::kGold);
    // The shade has the ribbon's size but sits 8 units lower (-72 against -64) and is made first,
    // so only a strip along the ribbon's lower edge shows.
    ui_kit::RoundedBox(header->transform(), "RibbonShade", {0, -72}, {780, 150},
                       palette::kWarmShade);
    ui_kit::RoundedBox(header->transform(), "Ribbon", {0, -64}, {780, 150}, palette::kWarm);
    // The text here is just the starting value; the menu gets the pointer below and can replace it
    // by the run's result.
    platform::Text* headerText = ui_kit::Label(header->transform(), "HeaderText", {0, -64},
                                               {740, 130}, "Success", 86, palette::kText);
    platform::GameObject* confetti = BuildConfetti(root);

    // The score: the big number and, in endless mode, the bests beside each other.
    ui_kit::Label(root, "ScoreLabel", {0, 330}, {600, 60}, "SCORE", 44, palette::kTextDim);
    platform::Text* score =
        ui_kit::Label(root, "Score", {0, 230}, {900, 170}, "0", 150, palette::kText);
    // Both chips share this parent, which the score table gets as bestScoreGroup, so they can be
    // shown or hidden as one. The chips span -400 to -20 and 20 to 400, leaving a gap of 40 in the
    // middle.
    platform::RectTransform* bests = Element("Bests", root, {0, 100}, {900, 90});
    ui_kit::RoundedBox(bests->transform(), "BestChip", {-210, 0}, {380, 84}, palette::kBar);
    ui_kit::Label(bests->transform(), "BestLabel", {-290, 0}, {160, 70}, "BEST", 34,
                  palette::kTextDim);
    platform::Text* best =
        ui_kit::Label(bests->transform(), "Best", {-150, 0}, {200, 70}, "0", 44, palette::kGold);
    ui_kit::RoundedBox(bests->transform(), "DailyChip", {210, 0}, {380, 84}, palette::kBar);
    ui_kit::Label(bests->transform(), "DailyLabel", {130, 0}, {160, 70}, "DAILY", 34,
                  palette::kTextDim);
    platform::Text* daily =
        ui_kit::Label(bests->transform(), "Daily", {270, 0}, {200, 70}, "0", 44, palette::kGold);
    // The table sits on the frame's root and not on the bests group, so it stays active when that
    // group is switched off.
    auto* table = frame.root->AddComponent<ScoreTable>();
    table->currentScoreTMP = score;
    table->bestScoreTMP = best;
    table->dailyBestTMP = daily;
    table->bestScoreGroup = bests->gameObject();

    // The bar towards the next score skin.
    platform::RectTransform* skinBar = Element("SkinScoreGroup", root, {0, 10}, {700, 60});
    ui_kit::RoundedBox(skinBar->transform(), "Track", {30, 0}, {560, 36}, palette::kBar);
    // The fill is smaller than its track, 540 by 22 inside 560 by 36, which leaves a rim of 10
    // units at the ends and 7 above and below.
    platform::Image* fill = scene_view::Picture(
        Element("Fill", skinBar->transform(), {30, 0}, {540, 22}), palette::kGold, "square");
    // The fill amount only has an effect on a Filled image. It runs from 0 to 1 across the width:
    // 0.5 would show 270 of the 540 units, and the 0 set here starts the bar empty.
    fill->SetType(platform::Image::Type::Filled);
    fill->SetFillMethod(platform::FillMethod::Horizontal);
    fill->SetFillAmount(0);
    ui_kit::Icon(skinBar->transform(), "Badge", "circle", {-290, 0}, {76, 76}, palette::kAction);
    ui_kit::Icon(skinBar->transform(), "Star", "star", {-290, 0}, {46, 46}, palette::kText);
    auto* skinScore = skinBar->gameObject()->AddComponent<SkinScoreGroupHandler>();
    skinScore->fillBar = fill;

    // The reward: the gems, the multiplier slots with the needle, and the two offers.
    platform::RectTransform* content = Element("Content", root, {0, -320}, {1000, 700});
    platform::Transform* c = content->transform();
    // The reward group is a child of the content and the continue button is its sibling, so the
    // group with both offers can be hidden while the button stays usable.
    platform::RectTransform* rewardGroup = Element("RewardGroup", c, {0, 0}, {1000, 700});
    platform::Transform* r = rewardGroup->transform();
    // The edge is 14 units larger than the card in both directions and lies beneath it, so a
    // border 7 units wide remains around the card.
    ui_kit::RoundedBox(r, "CardEdge", {0, 100}, {900, 360}, palette::kCardEdge);
    ui_kit::RoundedBox(r, "Card", {0, 100}, {886, 346}, palette::kCard);
    // The gem row: the reward's picture, a big gem between two smaller ones.
    ui_kit::Icon(r, "GemGlow", "glow", {0, 200}, {300, 200}, {120, 200, 255});
    ui_kit::Icon(r, "GemLeft", "gem", {-110, 190}, {80, 80}, {150, 220, 255});
    ui_kit::Icon(r, "GemRight", "gem", {110, 190}, {80, 80}, {150, 220, 255});
    ui_kit::Icon(r, "Gem", "gem", {0, 200}, {120, 120}, {120, 200, 255});

    MultiplierIndicator* indicator = MultiplierView::Build(r, {0, 40}).needle;

    // LabelButton returns the button and writes its label through the last argument. The menu
    // needs that label to put the real amount in place of the 0.
    platform::Text* rewardedText = nullptr;
    auto* rewarded = ui_kit::LabelButton<DefaultButton>(r, "RewardedButton", {0, -200}, {640, 170},
                                                        palette::kWarm, palette::kWarmShade,
                                                        "Get 0", 70, &rewardedText);
    platform::Image* pay = ui_kit::Icon(rewarded->transform(), "PayIcon", "gift",
                                        {-240, ui_kit::kRaise}, {90, 90}, {255, 255, 255});
    // A ticket while one is held (it pays), else the picture of a video reward.
    rewarded->gameObject()->AddComponent<RewardedSkipItHandler>()->refImage = pay;
    ui_kit::Icon(rewarded->transform(), "Gem", "gem", {240, ui_kit::kRaise}, {70, 70},
                 {255, 255, 255});
    platform::Text* normalText = nullptr;
    auto* collect = ui_kit::LabelButton<DefaultButton>(r, "CollectButton", {0, -390}, {440, 120},
                                                       palette::kPlay, palette::kPlayShade, "Get 0",
                                                       54, &normalText);
    ui_kit::Icon(collect->transform(), "Gem", "gem", {170, ui_kit::kRaise}, {54, 54},
                 {255, 255, 255});

    // The button takes the same place as the rewarded button, (0, -200) in a parent of the same
    // size and origin. It starts inactive so the two do not cover each other; whoever activates it
    // should hide the reward group.
    auto* next =
        ui_kit::LabelButton<DefaultButton>(c, "ContinueButton", {0, -200}, {640, 200},
                                           palette::kPlay, palette::kPlayShade, "Continue", 80);
    next->SetActive(false);

    // The piggy bank the gems fly into, with its message.
    platform::RectTransform* piggySlot = Element("PiggySlot", root, {0, -865}, {200, 200});
    platform::Image* piggy =
        ui_kit::Icon(piggySlot->transform(), "Piggy", "circle", {0, 0}, {170, 150}, kPiggy);
    // Ears, snout and coin are children of the body, so they move, scale and hide with it.
    ui_kit::Icon(piggy->transform(), "EarLeft", "circle", {-50, 70}, {50, 50}, kPiggyShade);
    ui_kit::Icon(piggy->transform(), "EarRight", "circle", {50, 70}, {50, 50}, kPiggyShade);
    ui_kit::Icon(piggy->transform(), "Snout", "circle", {0, -10}, {70, 50}, kPiggyShade);
    ui_kit::Icon(piggy->transform(), "Coin", "gem", {0, 50}, {40, 40}, palette::kGold);
    // Only the piggy is hidden, not its slot. The slot is the gems' flow target and keeps a valid
    // position whether or not the piggy is shown.
    piggy->gameObject()->SetActive(false);
    platform::Text* piggyMessage =
        ui_kit::Label(root, "PiggyMessage", {0, -935}, {900, 50}, "", 36, palette::kTextDim, false);
    // An empty point without a picture, used only for its position by the collector.
    platform::RectTransform* bounceTarget = Element("BounceTarget", root, {0, -300}, {10, 10});

    // The fields assigned further down are still unset while AddTo and Finish run, so code that
    // the menu runs at that moment must not use them.
    GameFailMenu* menu = BasePanel::AddTo<GameFailMenu>(frame.root);
    menu_frame_detail::Finish(frame, menu);

    platform::GameObject* collectorObject = platform::GameObject::Create("PiggyCollector", root);
    platform::RectTransform::Of(collectorObject);
    auto* collector = collectorObject->AddComponent<PiggyCurrencyCollector>();
    collector->SetEnabled(false);  // the menu switches it on while it is shown
    collector->flowTarget = piggySlot->transform();
    collector->bounceTarget = bounceTarget->transform();
    // Flow and bounce each get a handler on an object of its own, so the two movements do not
    // share one handler's state.
    collector->flowHandler = platform::GameObject::Create("Flow", collectorObject->transform())
                                 ->AddComponent<KestoFlowHandler>();
    collector->bounceHandler = platform::GameObject::Create("Bounce", collectorObject->transform())
                                   ->AddComponent<KestoFlowHandler>();

    // The menu gets its parts directly from the builders and not by a search for names. An element
    // the menu must drive needs both a field there and an assignment here.
    menu->indicator = indicator;
    menu->rewardedButtonText = rewardedText;
    menu->normalButtonText = normalText;
    menu->scoreTable = table;
    menu->content = c;
    menu->skinScoreGroupHandler = skinScore;
    menu->rewardGroup = rewardGroup->gameObject();
    menu->continueButton = next;
    menu->shineImage = shine;
    menu->header = header->gameObject();
    menu->headerText = headerText;
    menu->particle = confetti;
    // The same button is passed twice, here as the object and below as the component.
    menu->rewardedButtonObject = rewarded->gameObject();
    menu->piggyMessage = piggyMessage;
    menu->piggy = piggy;
    menu->piggyCollector = collector;
    menu->rewardedButton = rewarded;
    menu->collectButton = collect;
    return menu;
}

}  // namespace game
