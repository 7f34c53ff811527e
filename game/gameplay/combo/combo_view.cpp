/*
 * Builds the two UI bars and the world-space score board, each as a tree of objects whose root
 * carries the controller. Small helpers make the images and labels, and the builders place them
 * and store pointers to them in the controller's public fields. The values set here are the
 * resting look: empty fills, the normal colours and starting texts. The fever bar also receives
 * tables of alternative looks, so its colours exist both on the images and in those tables.
 */
#include "game/gameplay/combo/combo_view.h"

#include "game/foundation/scenes/scene_view_parts.h"
#include "game/gameplay/combo/fever_bar_controller.h"
#include "game/gameplay/combo/progress_bar_controller.h"
#include "game/gameplay/combo/score_board.h"
#include "game/gameplay/run/run_palette.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/render/font.h"
#include "platform/render/sprite_atlas.h"
#include "platform/render/world_text.h"
#include "platform/ui/image.h"
#include "platform/ui/image_geometry.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace game {
namespace {

using platform::Color;
using platform::GameObject;
using platform::RectTransform;

platform::Image* Box(RectTransform* rect, Color color, const char* sprite = "rounded_box") {
    auto* image = rect->gameObject()->AddComponent<platform::Image>();
    image->SetSprite(sprite);
    image->SetColor(color);
    // None of the UI helpers' graphics take part in raycasts, so the bars do not catch taps.
    image->SetRaycastTarget(false);
    // Only the rounded box is sliced, which keeps its corners in shape when the rect is long and
    // low. The comparison goes through string_view to match the text, not the pointer. Circle and
    // star stay unsliced.
    if (std::string_view(sprite) == "rounded_box") {
        image->SetType(platform::Image::Type::Sliced);
        image->SetPixelsPerUnitMultiplier(96.0f / 40.0f);
    }
    return image;
}

platform::Text* Label(RectTransform* rect, const char* text, float size, Color color,
                      platform::HorizontalAlignment align) {
    auto* label = rect->gameObject()->AddComponent<platform::Text>();
    label->SetText(text);
    label->SetFontSize(size);
    label->SetFontStyle(platform::FontStyle::Bold);
    label->SetColor(color);
    label->SetAlignment(align, platform::VerticalAlignment::Middle);
    label->SetRaycastTarget(false);
    return label;
}

platform::Image* Fill(RectTransform* rect, Color color) {
    auto* image = rect->gameObject()->AddComponent<platform::Image>();
    image->SetSprite("square");
    image->SetColor(color);
    image->SetRaycastTarget(false);
    // A filled image shows a part of itself according to the amount, from 0 to 1, so progress
    // needs no change of the rect.
    image->SetType(platform::Image::Type::Filled);
    image->SetFillMethod(platform::FillMethod::Horizontal);
    image->SetFillAmount(0);
    return image;
}

platform::WorldText* WorldLabel(GameObject* parent, const char* name, float y, float size,
                                Color color) {
    GameObject* go = GameObject::Create(name, parent->transform());
    go->transform()->SetLocalPosition({0, y, 0});
    auto* text = go->AddComponent<platform::WorldText>();
    text->SetFontSize(size);
    text->SetFontStyle(platform::FontStyle::Bold);
    text->SetColor(color);
    text->SetHorizontalAlignment(platform::HorizontalAlignment::Center);
    text->SetVerticalAlignment(platform::VerticalAlignment::Middle);
    // Higher than the player's parts, which end at 28.
    text->SetSortingOrder(40);
    return text;
}

}  // namespace

// The labels are 260 wide and centred 130 in from either end, so their outer edges line up with
// the ends of the bar. The left one is aligned left and the right one right, which puts the text
// itself at the edges.
ProgressBarController* ComboView::BuildProgressBar(platform::Transform* parent, float y) {
    using namespace scene_view;
    RectTransform* root = Element("ProgressBar", parent, {0, y}, {kBarWidth, 120});
    RectTransform* levelRect =
        Element("Level", root->transform(), {-kBarWidth / 2 + 130, 34}, {260, 50});
    platform::Text* level =
        Label(levelRect, "Level 1", 36, RunPalette::kText, platform::HorizontalAlignment::Left);
    RectTransform* nextRect =
        Element("NextLevel", root->transform(), {kBarWidth / 2 - 130, 34}, {260, 50});
    platform::Text* next =
        Label(nextRect, "Level 2", 36, RunPalette::kSubText, platform::HorizontalAlignment::Right);
    RectTransform* track = Element("Track", root->transform(), {0, -22}, {kBarWidth, 36});
    Box(track, {0.16f, 0.15f, 0.36f, 0.95f});
    RectTransform* fillRect = Element("Fill", track->transform(), {0, 0}, {kBarWidth - 12, 24});
    platform::Image* fill = Fill(fillRect, RunPalette::kTarget);
    // Created after the fill under the same parent, so that it draws over it.
    RectTransform* marker = Element("Marker", track->transform(), {-481, 0}, {54, 54});
    Box(marker, {1, 1, 1, 1}, "circle");

    auto* bar = root->gameObject()->AddComponent<ProgressBarController>();
    bar->fillBar = fill;
    bar->levelText = level;
    bar->nextLevelText = next;
    bar->fillAmountIndicator = marker;
    return bar;
}

// Background, energy, fill and marker make up the meter; the glow with its two texts and the icon
// sit above it. The images start in the normal look, with the energy fully transparent.
FeverBarController* ComboView::BuildFeverBar(platform::Transform* parent, float y) {
    using namespace scene_view;
    RectTransform* root = Element("FeverBar", parent, {0, y}, {kBarWidth, 150});
    RectTransform* bgRect = Element("Background", root->transform(), {0, -26}, {kBarWidth, 44});
    platform::Image* background = Box(bgRect, {0.16f, 0.15f, 0.36f, 0.95f});
    // Larger than the 44-high background, so it stands out by 8 units on each side when its alpha
    // rises.
    RectTransform* energyRect =
        Element("Energy", bgRect->transform(), {0, 0}, {kBarWidth + 16, 60});
    platform::Image* energy = Box(energyRect, {1, 0.8f, 0.2f, 0});
    // Kept first among the siblings so that the fill and the marker are drawn over it.
    energyRect->transform()->SetAsFirstSibling();
    RectTransform* fillRect = Element("Fill", bgRect->transform(), {0, 0}, {kBarWidth - 14, 28});
    platform::Image* fill = Fill(fillRect, {0.42f, 0.86f, 1.0f, 1});
    RectTransform* marker = Element("Marker", bgRect->transform(), {-481, 0}, {58, 58});
    Box(marker, {1, 1, 1, 1}, "circle");
    RectTransform* rushRect = Element("RushGlow", root->transform(), {0, 40}, {420, 64});
    platform::Image* rush = Box(rushRect, {0.22f, 0.2f, 0.46f, 0.9f});
    RectTransform* iconRect =
        Element("Icon", root->transform(), {-kBarWidth / 2 + 30, 40}, {64, 64});
    platform::Image* icon = Box(iconRect, {0.42f, 0.86f, 1.0f, 1}, "star");
    RectTransform* normalTextRect = Element("ComboText", rushRect->transform(), {0, 0}, {400, 60});
    platform::Text* normalText = Label(normalTextRect, "COMBO", 34, RunPalette::kText,
                                       platform::HorizontalAlignment::Center);
    // Lies exactly over the COMBO label, so only one of the two may be active at a time.
    RectTransform* rushTextRect = Element("RushText", rushRect->transform(), {0, 0}, {400, 60});
    platform::Text* rushText = Label(rushTextRect, "FEVER x2", 38, {1, 0.9f, 0.35f, 1},
                                     platform::HorizontalAlignment::Center);

    auto* bar = root->gameObject()->AddComponent<FeverBarController>();
    const platform::Sprite* box = platform::SpriteAtlas::Get("rounded_box");
    const platform::Sprite* square = platform::SpriteAtlas::Get("square");
    const platform::Sprite* circle = platform::SpriteAtlas::Get("circle");
    // The values are listed in the order of the ComboSprites fields. These colours repeat those
    // given to the images above, so applying this look to a fresh bar changes nothing; change both
    // places together. The last slot holds the label belonging to the look, COMBO here and FEVER
    // in the next one.
    ComboSprites normal{{box, {0.16f, 0.15f, 0.36f, 0.95f}},
                        {square, {0.42f, 0.86f, 1.0f, 1}},
                        {circle, {1, 1, 1, 1}},
                        {box, {1, 0.8f, 0.2f, 0}},
                        {box, {0.22f, 0.2f, 0.46f, 0.9f}},
                        normalText};
    ComboSprites full{{box, {0.38f, 0.12f, 0.34f, 1}}, {square, {1.0f, 0.78f, 0.2f, 1}},
                      {circle, {1, 0.95f, 0.7f, 1}},   {box, {1, 0.72f, 0.2f, 0.45f}},
                      {box, {0.85f, 0.25f, 0.45f, 1}}, rushText};
    // Index 1 is a plain copy of index 0, so only index 2 looks different.
    bar->comboSpritesList = {normal, normal, full};
    bar->fillBar = fill;
    bar->fillAmountIndicator = marker;
    bar->icon = icon;
    bar->textBG = rush;
    bar->background = background;
    bar->feverImage = energy;
    // The same image as textBG, so whichever field is written through last decides what is seen.
    bar->rushImage = rush;
    const platform::Sprite* star = platform::SpriteAtlas::Get("star");
    // These two repeat the rushImage entries of the normal and full looks. As they dress the same
    // image, the pairs must stay equal or its colour would depend on which was applied last.
    bar->normalTextBG = {box, {0.22f, 0.2f, 0.46f, 0.9f}};
    bar->feverTextBG = {box, {0.85f, 0.25f, 0.45f, 1}};
    bar->normalIcon = {star, {0.42f, 0.86f, 1.0f, 1}};
    bar->feverIcon = {star, {1, 0.85f, 0.25f, 1}};
    bar->rushText = rushText;
    // Matches the normal look the bar starts in.
    rushText->gameObject()->SetActive(false);
    return bar;
}

// Unlike the bars, this is made of world text under a plain object, so `y` and the label offsets
// are in the parent's local units. The heading sits at 1.05, the target count at 0.72 and the
// score at the root itself.
ScoreBoard* ComboView::BuildScoreBoard(platform::Transform* parent, float y) {
    GameObject* root = GameObject::Create("ScoreBoard", parent);
    root->transform()->SetLocalPosition({0, y, 0});
    auto* board = root->AddComponent<ScoreBoard>();
    board->targetText = WorldLabel(root, "TargetLabel", 1.05f, 0.24f, RunPalette::kSubText);
    board->targetText->SetText("TARGET");
    board->targetText->SetCharacterSpacing(0.08f);
    board->targetCountText = WorldLabel(root, "TargetCount", 0.72f, 0.36f, RunPalette::kText);
    // Hidden through its alpha, so the object stays active and the count shows as soon as the
    // alpha is raised.
    board->targetCountText->SetAlpha(0);
    board->scoreText = WorldLabel(root, "Score", 0, 0.95f, RunPalette::kText);
    board->scoreText->SetText("0");
    return board;
}

}  // namespace game
