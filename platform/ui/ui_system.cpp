/*
 * Turns the registered canvases into ordered lists of draw items, which drawing and hit testing
 * both use. Components are tracked per game object in nodes_, so Walk finds an object's canvas,
 * groups, graphics and mask with one lookup. BuildDrawList lays out, sorts the visible canvases
 * and gathers their subtrees through CollectUnit and Walk; Raycast reads that list backwards to
 * get the topmost hits first. DrawUnit gathers a single canvas into its own buffer and sends it to
 * the render list. Layout has to precede gathering, because clip rectangles are computed while
 * walking.
 */
#include "platform/ui/ui_system.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/render/particle_system.h"
#include "platform/render/render_context.h"
#include "platform/render/render_list.h"
#include "platform/render/sorting_layer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/event_system.h"
#include "platform/ui/graphic.h"
#include "platform/ui/layout_rebuilder.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/rect_transform.h"

namespace platform {
namespace {

// Rectangles that do not meet give zero size, not a negative one: x ranges 0..10 and 20..30 yield
// x 20 and width 0.
Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.xMin(), b.xMin());
    float y0 = std::max(a.yMin(), b.yMin());
    float x1 = std::min(a.xMax(), b.xMax());
    float y1 = std::min(a.yMax(), b.yMax());
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// Rounds outwards so that partly covered edge pixels are kept: 10.2..20.5 becomes 10..21, a width
// of 11.
PixelRect ToPixels(const Rect& r) {
    int x0 = static_cast<int>(std::floor(r.xMin())), y0 = static_cast<int>(std::floor(r.yMin()));
    int x1 = static_cast<int>(std::ceil(r.xMax())), y1 = static_cast<int>(std::ceil(r.yMax()));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// Canvas particles: each particle a sprite quad in the system's local space.
void DrawParticles(const ParticleSystem& ps, float alpha, RenderList& list, Canvas* root) {
    const Sprite* sprite = ps.sprite();
    if (!sprite || ps.particles().empty())
        return;
    Affine2D toScreen = root->LocalToScreen(ps.transform());
    // A unit square around the origin, so scaling it by the particle's size and turning it keeps
    // the particle centred on its position.
    const Vector2 local[4] = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
    for (const auto& p : ps.particles()) {
        Color c = p.CurrentColor(ps.settings().fadeOut);
        c.a *= alpha;
        if (c.a <= 0)
            continue;
        Affine2D quad = toScreen.Then(
            Affine2D::TRS({p.position.x, p.position.y}, p.rotation, {p.size, p.size}));
        Vector2 corners[4];
        for (int i = 0; i < 4; ++i)
            corners[i] = quad.Apply(local[i]);
        list.AddSprite(*sprite, corners, c, ps.sharedMaterial().get());
    }
}

}  // namespace

// The event system comes with the UI, so that fingers reach the UI's elements from the
// first input poll on.
UiSystem::UiSystem(World& world) : world_(world) {
    world.Service<EventSystem>();
}

UiSystem& UiSystem::Current() {
    return World::Current().Service<UiSystem>();
}

// Registering again is ignored, so a canvas keeps its first sequence number and with it its place
// among equals in the draw order.
void UiSystem::Register(Canvas* canvas) {
    for (auto& e : canvases_)
        if (e.canvas.Get() == canvas)
            return;
    canvases_.push_back({Ref<Canvas>(canvas), ++nextSeq_});
}

void UiSystem::Unregister(Canvas* canvas) {
    // Entries whose canvas is already gone are dropped on the way.
    std::erase_if(canvases_, [&](const Entry& e) { return !e.canvas || e.canvas.Get() == canvas; });
}

std::uint64_t UiSystem::SequenceOf(const Canvas* canvas) const {
    for (auto& e : canvases_)
        if (e.canvas.Get() == canvas)
            return e.seq;
    // Zero stands for a canvas that is not registered.
    return 0;
}

// Nested canvases are ignored, as they are laid out with their root. The canvas is refreshed
// before the rebuild, and the tree is synced last so that it receives the rebuilt rectangles.
void UiSystem::LayoutCanvas(Canvas* root) {
    if (!root || !root->isRootCanvas())
        return;
    root->Refresh();
    RectTransform* rt = root->rectTransform();
    LayoutRebuilder::Rebuild(rt);
    rt->SyncTree();
}

// Does the work at most once per frame unless forced; code that changes the UI and reads sizes
// within the same frame has to force it.
void UiSystem::UpdateLayout(bool force) {
    std::int64_t frame = world_.Time().frameCount;
    if (!force && frame == layoutFrame_)
        return;
    // Recorded before the work starts, so an unforced call made during layout returns at once
    // instead of recursing.
    layoutFrame_ = frame;
    std::erase_if(canvases_, [](const Entry& e) { return !e.canvas; });
    // Looping over a copy keeps the iteration valid if a canvas is registered or unregistered
    // during layout.
    auto entries = canvases_;
    for (auto& e : entries) {
        Canvas* c = e.canvas.Get();
        if (c && c->isActiveAndEnabled() && c->isRootCanvas())
            LayoutCanvas(c);
    }
}

// Walks depth first and adds an object before its children, so children draw on top of it. The
// state is passed by value: what a group or mask changes here reaches the subtree but not the
// siblings.
void UiSystem::Walk(Transform* t, WalkState st, Canvas* unit, std::vector<UiDrawItem>& out) const {
    GameObject* go = t->gameObject();
    if (!go->activeSelf() || go->IsDestroyRequested())
        return;
    const UiNode* node = NodeOf(go);
    auto add = [&](Graphic* g, ParticleSystem* ps) {
        UiDrawItem item;
        item.graphic = g;
        item.particles = ps;
        item.rootCanvas = st.root;
        item.sortingCanvas = unit;
        item.alpha = st.alpha;
        item.blocksRaycasts = st.raycasts;
        item.clipped = st.clipped;
        item.clip = st.clip;
        out.push_back(item);
    };
    if (node) {
        if (Canvas* c = node->canvas; c && c != unit) {
            // A switched-off canvas hides its subtree; one with its own sorting is its own unit.
            if (!c->enabled() || c->overrideSorting())
                return;
        }
        // Groups are applied before the object's own graphics are added, so they fade those too.
        // Nested alphas multiply, 0.5 inside 0.5 giving 0.25, unless a group ignores its parents
        // and starts afresh with its own values.
        for (auto* g : node->groups) {
            if (!g->enabled() || g->IsDestroyRequested())
                continue;
            if (g->ignoreParentGroups()) {
                st.alpha = g->alpha();
                st.raycasts = g->blocksRaycasts();
            } else {
                st.alpha *= g->alpha();
                st.raycasts = st.raycasts && g->blocksRaycasts();
            }
        }
        for (auto* g : node->graphics)
            if (g->enabled() && !g->IsDestroyRequested())
                add(g, nullptr);
    }
    // Particle systems are the render layer's; only the exact type is looked for, which
    // keeps the walk cheap.
    for (auto& comp : go->components()) {
        const Component& held = *comp;
        // The exact type match is what makes the static_cast below valid.
        if (typeid(held) == typeid(ParticleSystem) && comp->enabled() &&
            !comp->IsDestroyRequested())
            if (auto* ps = static_cast<ParticleSystem*>(comp.get()); ps->settings().drawOnCanvas)
                add(nullptr, ps);
    }
    // Applied after this object's own items were added, so a mask clips its descendants but not
    // the graphics beside it. Nested masks narrow the clip to their common area.
    if (RectMask* mask = node ? node->mask : nullptr; mask && mask->enabled()) {
        Rect r = mask->ScreenRect();
        st.clip = st.clipped ? Intersect(st.clip, r) : r;
        st.clipped = true;
    }
    for (auto* child : t->children())
        Walk(child, st, unit, out);
}

void UiSystem::Track(RectTransform* r) {
    nodes_[r->gameObject()].rect = r;
}
void UiSystem::Track(Canvas* c) {
    nodes_[c->gameObject()].canvas = c;
}
void UiSystem::Track(CanvasGroup* g) {
    // Nothing here filters repeats: a group tracked twice would apply its alpha twice, and a
    // graphic tracked twice would be drawn twice.
    nodes_[g->gameObject()].groups.push_back(g);
}
void UiSystem::Track(Graphic* g) {
    nodes_[g->gameObject()].graphics.push_back(g);
}
void UiSystem::Track(RectMask* m) {
    nodes_[m->gameObject()].mask = m;
}

// Takes any tracked component and compares it by address with every slot of its object. It finds
// the node through gameObject(), so it must be called while the component still returns the object
// it was tracked under. A node left without entries is erased.
void UiSystem::Untrack(const Component* c) {
    auto it = nodes_.find(c->gameObject());
    if (it == nodes_.end())
        return;
    UiNode& n = it->second;
    if (n.rect == c)
        n.rect = nullptr;
    if (n.canvas == c)
        n.canvas = nullptr;
    if (n.mask == c)
        n.mask = nullptr;
    std::erase_if(n.groups,
                  [c](const CanvasGroup* g) { return static_cast<const Component*>(g) == c; });
    std::erase_if(n.graphics,
                  [c](const Graphic* g) { return static_cast<const Component*>(g) == c; });
    if (!n.rect && !n.canvas && !n.mask && n.groups.empty() && n.graphics.empty())
        nodes_.erase(it);
}

// The pointer leads into nodes_, so it must not be kept past an Untrack that may erase the node.
const UiSystem::UiNode* UiSystem::NodeOf(const GameObject* go) const {
    auto it = nodes_.find(go);
    return it == nodes_.end() ? nullptr : &it->second;
}

void UiSystem::AddLayout(Component* c, ILayoutElement* element, ILayoutController* controller,
                         bool self) {
    // Removing first keeps one entry per component; adding again therefore moves it to the end
    // with a new sequence number.
    RemoveLayout(c);
    layout_.push_back({c, element, controller, self, ++layoutSeq_});
}

void UiSystem::RemoveLayout(const Component* c) {
    std::erase_if(layout_, [c](const LayoutEntry& e) { return e.component == c; });
}

void UiSystem::CollectUnit(Canvas* unit, std::vector<UiDrawItem>& out) const {
    if (!unit)
        return;
    // The starting state is full alpha, raycasts allowed and no clip, which is right for a root
    // canvas.
    WalkState st{1.0f, true, false, {}, unit->rootCanvas()};
    if (Transform* parent = unit->transform()->parent(); parent && !unit->isRootCanvas()) {
        // A nested unit still sits under the groups and masks above it.
        st.alpha = CanvasGroup::EffectiveAlpha(parent->gameObject());
        st.raycasts = CanvasGroup::AllowsRaycasts(parent->gameObject());
        // Climbs to the top and intersects the enabled masks, since Walk starts at the unit and
        // would not meet them.
        for (Transform* a = parent; a; a = a->parent()) {
            auto* mask = a->gameObject()->GetComponent<RectMask>();
            if (!mask || !mask->enabled())
                continue;
            Rect r = mask->ScreenRect();
            st.clip = st.clipped ? Intersect(st.clip, r) : r;
            st.clipped = true;
        }
    }
    Walk(unit->transform(), st, unit, out);
}

// The result refers to items_, which the next call, including one through Raycast, refills; copy
// what must last longer.
const std::vector<UiDrawItem>& UiSystem::BuildDrawList() {
    UpdateLayout();
    struct Unit {
        Canvas* canvas;
        bool overlay;
        int layer;
        int order;
        std::uint64_t seq;
    };
    std::vector<Unit> units;
    for (auto& e : canvases_) {
        Canvas* c = e.canvas.Get();
        if (!c || !c->IsCanvasVisible())
            continue;
        units.push_back({c, c->CanvasCamera() == nullptr, c->CanvasSortingLayerValue(),
                         c->CanvasSortingOrder(), e.seq});
    }
    // Canvases with a camera come before overlays whatever their order: an overlay at order -5
    // still lies above a camera canvas at order 100. Within each kind the layer decides, then the
    // order, then the registration sequence.
    std::stable_sort(units.begin(), units.end(), [](const Unit& x, const Unit& y) {
        if (x.overlay != y.overlay)
            return !x.overlay;
        if (x.layer != y.layer)
            return x.layer < y.layer;
        if (x.order != y.order)
            return x.order < y.order;
        return x.seq < y.seq;
    });
    items_.clear();
    for (auto& u : units)
        CollectUnit(u.canvas, items_);
    return items_;
}

std::vector<UiRaycastResult> UiSystem::Raycast(Vector2 screen) {
    const auto& items = BuildDrawList();
    std::vector<UiRaycastResult> hits;
    // Going backwards puts the topmost hit first, and the index doubles as the depth.
    for (int i = static_cast<int>(items.size()) - 1; i >= 0; --i) {
        const UiDrawItem& item = items[i];
        Graphic* g = item.graphic;
        if (!g || !g->raycastTarget() || !item.blocksRaycasts || !g->isActiveAndEnabled())
            continue;
        if (item.clipped && !item.clip.Contains(screen))
            continue;
        // The clip was tested in screen space, but the rectangle is in the graphic's own space, so
        // the point goes through the world to get there.
        Vector3 world = item.rootCanvas->ScreenToWorldPoint(screen);
        Vector3 local = g->transform()->InverseTransformPoint(world);
        Vector2 lp{local.x, local.y};
        if (!g->rectTransform()->rect().Contains(lp) || !g->IsRaycastLocationValid(lp))
            continue;
        hits.push_back({g->gameObject(), g, item.sortingCanvas, screen, i});
    }
    return hits;
}

void UiSystem::DrawUnit(Canvas* unit, RenderList& list, const RenderContext& /*ctx*/) {
    // Calls LayoutCanvas directly, past the once-per-frame check, so changes made since the last
    // layout are drawn.
    if (unit->isRootCanvas())
        LayoutCanvas(unit);
    // A separate buffer leaves the list returned by BuildDrawList untouched by drawing.
    scratch_.clear();
    CollectUnit(unit, scratch_);
    std::optional<PixelRect> passClip = list.clip();
    for (const UiDrawItem& item : scratch_) {
        // Faded-out items are dropped only here; they stay in the gathered list, and Raycast does
        // not look at alpha.
        if (item.alpha <= 0)
            continue;
        if (item.clipped) {
            PixelRect clip = ToPixels(item.clip);
            // A mask may narrow the clip the pass already had, but not widen it.
            if (passClip)
                clip = PixelRect::Intersect(*passClip, clip);
            if (clip.width <= 0 || clip.height <= 0)
                continue;
            list.SetClip(clip);
        } else {
            list.SetClip(passClip);
        }
        if (item.graphic)
            item.graphic->Draw(list, item.rootCanvas->LocalToScreen(item.graphic->transform()),
                               item.alpha);
        else if (item.particles)
            DrawParticles(*item.particles, item.alpha, list, item.rootCanvas);
    }
    // Puts back the clip found on entry, so the last item's mask does not affect what is drawn
    // next.
    list.SetClip(passClip);
}

}  // namespace platform
