// The UI of a world: the live canvases, the layout pass, and the list of visible
// elements in draw order (bottom first) that both drawing and tap raycasts read.
//
// Draw order: canvases drawn through a camera first, then overlay canvases; within each,
// by sorting layer, then sorting order, then the order the canvases were enabled; within
// a canvas, the hierarchy depth first in sibling order (later siblings on top). A nested
// canvas that overrides the sorting is ordered like a root canvas.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/core/world_service.h"
#include "platform/ui/ui_raycast_result.h"

namespace platform {

class Canvas;
class Graphic;
class World;

struct UiDrawItem {
    Graphic* graphic = nullptr;
    Canvas* rootCanvas = nullptr;     // maps the element's world space to screen pixels
    Canvas* sortingCanvas = nullptr;  // the canvas whose sorting it draws with
    float alpha = 1;                  // product of the canvas groups above it
    bool blocksRaycasts = true;       // no canvas group above it turns raycasts off
    bool clipped = false;
    Rect clip;                        // screen pixels, when clipped
};

class UiSystem : public WorldService {
public:
    explicit UiSystem(World& world);

    static UiSystem& Current();

    void Register(Canvas* canvas);
    void Unregister(Canvas* canvas);
    std::size_t canvasCount() const { return canvases_.size(); }

    // Places the root canvases over the screen and runs every layout, once a frame
    // (forced: again, for changes made since).
    void UpdateLayout(bool force = false);

    // Every visible element in draw order, bottom first. Runs the layout first. The
    // pointers are good until objects are next destroyed (the end of the frame).
    const std::vector<UiDrawItem>& BuildDrawList();
    const std::vector<UiDrawItem>& drawList() const { return items_; }

    // The raycast targets under a screen point, top-most first.
    std::vector<UiRaycastResult> Raycast(Vector2 screenPosition);

    // Maps a sorting layer name to its order; unknown names sort as the default layer.
    // The render layer installs its own table.
    using SortingLayerLookup = std::function<int(const std::string&)>;
    static void SetSortingLayerLookup(SortingLayerLookup lookup);
    static int SortingLayerValue(const std::string& name);

private:
    struct Unit {
        Canvas* canvas;
        bool overlay;
        int layer;
        int order;
        std::uint64_t seq;
    };
    struct WalkState {
        float alpha;
        bool raycasts;
        bool clipped;
        Rect clip;
        int unit;
        Canvas* root;
    };
    void Walk(class Transform* t, WalkState st, std::vector<std::pair<int, UiDrawItem>>& out);
    int AddUnit(Canvas* c);

    World& world_;
    struct Entry {
        Ref<Canvas> canvas;
        std::uint64_t seq;
    };
    std::vector<Entry> canvases_;
    std::uint64_t nextSeq_ = 0;
    std::int64_t layoutFrame_ = -1;
    std::vector<Unit> units_;
    std::vector<UiDrawItem> items_;
};

}  // namespace platform
