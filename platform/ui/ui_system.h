// The UI of a world: the live canvases, the layout pass, the visible elements of each
// canvas in draw order (bottom first), drawing them for the render service, and the
// raycasts of taps, which walk the same order from the top.
//
// A drawing unit is a root canvas or a nested canvas that overrides the sorting; the
// render service orders the units (camera canvases in their camera's pass, then overlay
// canvases, each by sorting layer, order and when they were switched on). Within a unit
// the hierarchy is drawn depth first in sibling order, later siblings on top.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/core/world_service.h"
#include "platform/ui/ui_raycast_result.h"

namespace platform {

class Canvas;
class CanvasGroup;
class Component;
class GameObject;
class Graphic;
class ILayoutController;
class ILayoutElement;
class RectMask;
class RectTransform;
class ParticleSystem;
class RenderList;
class Transform;
class World;
struct RenderContext;

struct UiDrawItem {
    Graphic* graphic = nullptr;           // an image, a text...
    ParticleSystem* particles = nullptr;  // or a particle system drawn on the canvas
    Canvas* rootCanvas = nullptr;         // maps the element's world space to screen pixels
    Canvas* sortingCanvas = nullptr;      // the unit it is drawn with
    float alpha = 1;                      // product of the canvas groups above it
    bool blocksRaycasts = true;           // no canvas group above it turns raycasts off
    bool clipped = false;
    Rect clip;  // screen pixels, when clipped
};

class UiSystem : public WorldService {
  public:
    explicit UiSystem(World& world);

    static UiSystem& Current();

    void Register(Canvas* canvas);
    void Unregister(Canvas* canvas);
    std::size_t canvasCount() const { return canvases_.size(); }
    // When the canvas was switched on, for ties in the draw order.
    std::uint64_t SequenceOf(const Canvas* canvas) const;

    // Places every root canvas over the screen and runs its layout, once a frame
    // (forced: again, for changes made since).
    void UpdateLayout(bool force = false);
    // The same for one root canvas, always.
    void LayoutCanvas(Canvas* root);

    // The elements of one drawing unit in draw order, appended to `out`.
    void CollectUnit(Canvas* unit, std::vector<UiDrawItem>& out) const;
    // Every visible element of every unit in draw order, bottom first (after this
    // frame's layout). The pointers are good until objects are next destroyed.
    const std::vector<UiDrawItem>& BuildDrawList();

    // The raycast targets under a screen point, top-most first. The layout runs once a
    // frame for raycasts; drawing lays each root canvas out again.
    std::vector<UiRaycastResult> Raycast(Vector2 screenPosition);

    // Draws one unit into the frame (called by the canvas for the render service).
    void DrawUnit(Canvas* unit, RenderList& list, const RenderContext& ctx);

    // --- the UI parts of each object, kept by the components themselves (from Awake to
    // OnDestroy) so that walks over the hierarchy need not search component lists ---
    struct UiNode {
        RectTransform* rect = nullptr;
        Canvas* canvas = nullptr;
        RectMask* mask = nullptr;
        std::vector<CanvasGroup*> groups;
        std::vector<Graphic*> graphics;
    };
    void Track(RectTransform* r);
    void Track(Canvas* c);
    void Track(CanvasGroup* g);
    void Track(Graphic* g);
    void Track(RectMask* m);
    void Untrack(const Component* c);
    const UiNode* NodeOf(const GameObject* go) const;

    // --- the enabled layout components (from OnEnable to OnDisable) ---
    struct LayoutEntry {
        Component* component;
        ILayoutElement* element;        // sizes it reports, or null
        ILayoutController* controller;  // rectangles it sets, or null
        bool self;                      // sets its own rectangle (a fitter)
        std::uint64_t seq;
    };
    void AddLayout(Component* c, ILayoutElement* element, ILayoutController* controller, bool self);
    void RemoveLayout(const Component* c);
    const std::vector<LayoutEntry>& layoutEntries() const { return layout_; }

  private:
    struct WalkState {
        float alpha;
        bool raycasts;
        bool clipped;
        Rect clip;
        Canvas* root;
    };
    void Walk(Transform* t, WalkState st, Canvas* unit, std::vector<UiDrawItem>& out) const;

    World& world_;
    struct Entry {
        Ref<Canvas> canvas;
        std::uint64_t seq;
    };
    std::vector<Entry> canvases_;
    std::uint64_t nextSeq_ = 0;
    std::int64_t layoutFrame_ = -1;
    std::vector<UiDrawItem> items_;
    std::vector<UiDrawItem> scratch_;
    std::unordered_map<const GameObject*, UiNode> nodes_;
    std::vector<LayoutEntry> layout_;
    std::uint64_t layoutSeq_ = 0;
};

}  // namespace platform
