/*
 * Builds the level road and its cells as object trees in code. Build makes a masked scroll view
 * that moves only vertically and puts the recycling list and its manager on that same object. It
 * then gives the manager the list, the cell template and the cell height. CellTemplate passes on
 * BuildCell as a function, and BuildCell records parts of the tree in SagaLevelRoad's fields, so
 * that code holding a cell can reach them without a search.
 */
#include "game/gameplay/saga/saga_road_view.h"

#include "game/foundation/scenes/scene_view_parts.h"
#include "game/gameplay/saga/saga_level_road.h"
#include "game/gameplay/saga/saga_map_manager.h"
#include "game/ui/hud/ui_kit.h"
#include "game/ui/hud/ui_palette.h"
#include "platform/core/game_object.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/rect_offset.h"
#include "platform/ui/scroll_rect.h"

namespace game {
namespace {

namespace palette = ui_palette;
using scene_view::Element;

constexpr platform::Color32 kRoad{58, 62, 108};
constexpr float kRoadWidth = 34;
constexpr float kNode = 104;

platform::GameObject* BuildCell() {
    platform::GameObject* go = platform::GameObject::Create("SagaLevelRoad");
    auto* rect = platform::RectTransform::Of(go);
    // The road pieces below have their length of 150 as a literal. It must match kCellHeight, or
    // the roads of neighbouring cells would overlap or leave a gap.
    rect->SetSizeDelta({440, SagaRoadView::kCellHeight});
    platform::Transform* root = go->transform();
    auto* cell = go->AddComponent<SagaLevelRoad>();

    // The road down to the level below, and the long stretch under level 1.
    ui_kit::RoundedBox(root, "Road", {0, -75}, {kRoadWidth, 150}, kRoad);
    // Covers the plain road exactly, from y 0 at the node down to -150 at the centre of the cell
    // below. Filled from the bottom, the colour climbs towards this node: at half fill the lower
    // 75 units show.
    platform::Image* fill =
        ui_kit::RoundedBox(root, "RoadFill", {0, -75}, {kRoadWidth, 150}, palette::kPlay);
    fill->SetType(platform::Image::Type::Filled);
    fill->SetFillMethod(platform::FillMethod::Vertical);
    fill->SetFillOrigin(static_cast<int>(platform::FillOrigin::Bottom));
    cell->fillImage = fill;
    // Runs from y -75 to -375, so it overlaps the lower half of the normal road and leaves no seam
    // between the two.
    cell->fakeLongImage =
        ui_kit::RoundedBox(root, "RoadStart", {0, -225}, {kRoadWidth, 300}, palette::kPlay)
            ->gameObject();

    cell->shine =
        ui_kit::Icon(root, "Shine", "glow", {0, 0}, {250, 250}, palette::kGold)->gameObject();
    // Sits 8 units lower than the node and is made before it, so only a dark rim shows beneath.
    ui_kit::Icon(root, "NodeShade", "circle", {0, -8}, {kNode, kNode}, {20, 18, 48, 200});
    platform::Image* node =
        ui_kit::Icon(root, "LevelButton", "circle", {0, 0}, {kNode, kNode}, palette::kPlay);
    cell->levelButton = node;
    cell->levelIndex = ui_kit::Label(node->transform(), "LevelIndex", {0, 2}, {kNode, 70}, "1", 46,
                                     {255, 255, 255});

    platform::Image* player =
        ui_kit::Icon(root, "PlayerIcon", "circle", {50, 42}, {54, 54}, {255, 255, 255});
    // A disc of 40 inside a circle of 54 leaves a white ring 7 wide; as a child it is shown and
    // hidden with the marker.
    ui_kit::Icon(player->transform(), "Disc", "circle", {0, 0}, {40, 40}, palette::kGold);
    cell->fakePlayerIcon = player->gameObject();

    platform::Image* hard =
        ui_kit::RoundedBox(root, "HardTag", {-150, 0}, {120, 56}, palette::kDanger);
    cell->toolTipLeftText =
        ui_kit::Label(hard->transform(), "Text", {0, 0}, {110, 50}, "HARD", 30, {255, 255, 255});
    cell->toolTipLeftImage = hard->gameObject();

    platform::Image* bubble =
        ui_kit::RoundedBox(root, "Tooltip", {150, 0}, {84, 84}, {255, 255, 255, 235});
    cell->toolTipRightImage =
        ui_kit::Icon(bubble->transform(), "Icon", "key", {0, 0}, {56, 56}, palette::kWarm);
    cell->toolTipRightObject = bubble->gameObject();
    return go;
}

}  // namespace

platform::Template SagaRoadView::CellTemplate() {
    return {"SagaLevelRoad", BuildCell};
}

SagaMapManager* SagaRoadView::Build(platform::Transform* parent, platform::Vector2 position,
                                    platform::Vector2 size) {
    platform::RectTransform* view = Element("LevelRoad", parent, position, size);
    platform::GameObject* go = view->gameObject();
    go->AddComponent<platform::RectMask>();
    platform::GameObject* content = platform::GameObject::Create("Content", go->transform());
    auto* scroll = go->AddComponent<platform::ScrollRect>();
    scroll->SetContent(platform::RectTransform::Of(content));
    scroll->SetHorizontal(false);
    auto* list = go->AddComponent<platform::RecyclingList>();
    // Room under level 1 for the road leading in, so the first level sits above the edge.
    platform::RectOffset padding;
    padding.bottom = kCellHeight;
    list->SetPadding(padding);
    auto* manager = go->AddComponent<SagaMapManager>();
    manager->scroller = list;
    manager->sagaLevelRoad = CellTemplate();
    manager->cellSize = kCellHeight;
    return manager;
}

}  // namespace game
