#include "platform/ui/ui_system.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/layout_rebuilder.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/rect_transform.h"

namespace platform {
namespace {

UiSystem::SortingLayerLookup& LayerLookup() {
    static UiSystem::SortingLayerLookup lookup;
    return lookup;
}

Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.xMin(), b.xMin());
    float y0 = std::max(a.yMin(), b.yMin());
    float x1 = std::min(a.xMax(), b.xMax());
    float y1 = std::min(a.yMax(), b.yMax());
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

}  // namespace

UiSystem::UiSystem(World& world) : world_(world) {}

UiSystem& UiSystem::Current() { return World::Current().Service<UiSystem>(); }

void UiSystem::SetSortingLayerLookup(SortingLayerLookup lookup) {
    LayerLookup() = std::move(lookup);
}

int UiSystem::SortingLayerValue(const std::string& name) {
    auto& lookup = LayerLookup();
    return lookup ? lookup(name) : 0;
}

void UiSystem::Register(Canvas* canvas) {
    for (auto& e : canvases_)
        if (e.canvas.Get() == canvas) return;
    canvases_.push_back({Ref<Canvas>(canvas), ++nextSeq_});
}

void UiSystem::Unregister(Canvas* canvas) {
    std::erase_if(canvases_, [&](const Entry& e) { return !e.canvas || e.canvas.Get() == canvas; });
}

void UiSystem::UpdateLayout(bool force) {
    std::int64_t frame = world_.Time().frameCount;
    if (!force && frame == layoutFrame_) return;
    layoutFrame_ = frame;
    std::erase_if(canvases_, [](const Entry& e) { return !e.canvas; });
    for (std::size_t i = 0; i < canvases_.size(); ++i) {
        Canvas* c = canvases_[i].canvas.Get();
        if (!c || !c->isActiveAndEnabled() || !c->isRootCanvas()) continue;
        c->Refresh();
        RectTransform* rt = c->rectTransform();
        LayoutRebuilder::Rebuild(rt);
        rt->SyncTree();
    }
}

int UiSystem::AddUnit(Canvas* c) {
    Canvas* root = c->rootCanvas();
    std::uint64_t seq = 0;
    for (auto& e : canvases_)
        if (e.canvas.Get() == c) seq = e.seq;
    units_.push_back({c, !root->UsesCamera(), SortingLayerValue(c->sortingLayerName()),
                      c->sortingOrder(), seq});
    return static_cast<int>(units_.size()) - 1;
}

void UiSystem::Walk(Transform* t, WalkState st, std::vector<std::pair<int, UiDrawItem>>& out) {
    GameObject* go = t->gameObject();
    if (!go->activeSelf() || go->IsDestroyRequested()) return;
    if (Canvas* c = go->GetComponent<Canvas>()) {
        if (!c->enabled()) return;
        if (c != st.root && c->overrideSorting()) st.unit = AddUnit(c);
    }
    for (auto* g : go->GetComponents<CanvasGroup>()) {
        if (!g->enabled()) continue;
        if (g->ignoreParentGroups()) {
            st.alpha = g->alpha();
            st.raycasts = g->blocksRaycasts();
        } else {
            st.alpha *= g->alpha();
            st.raycasts = st.raycasts && g->blocksRaycasts();
        }
    }
    for (auto* gr : go->GetComponents<Graphic>()) {
        if (!gr->enabled()) continue;
        UiDrawItem item;
        item.graphic = gr;
        item.rootCanvas = st.root;
        item.sortingCanvas = units_[st.unit].canvas;
        item.alpha = st.alpha;
        item.blocksRaycasts = st.raycasts;
        item.clipped = st.clipped;
        item.clip = st.clip;
        out.emplace_back(st.unit, item);
    }
    if (auto* mask = go->GetComponent<RectMask>(); mask && mask->enabled()) {
        Rect r = mask->ScreenRect();
        st.clip = st.clipped ? Intersect(st.clip, r) : r;
        st.clipped = true;
    }
    for (auto* child : t->children()) Walk(child, st, out);
}

const std::vector<UiDrawItem>& UiSystem::BuildDrawList() {
    UpdateLayout(true);
    units_.clear();
    std::vector<std::pair<int, UiDrawItem>> collected;
    for (std::size_t i = 0; i < canvases_.size(); ++i) {
        Canvas* c = canvases_[i].canvas.Get();
        if (!c || !c->isActiveAndEnabled() || !c->isRootCanvas()) continue;
        WalkState st{1.0f, true, false, {}, AddUnit(c), c};
        Walk(c->transform(), st, collected);
    }
    std::vector<int> rank(units_.size());
    std::vector<int> orderOf(units_.size());
    for (std::size_t i = 0; i < units_.size(); ++i) orderOf[i] = static_cast<int>(i);
    std::stable_sort(orderOf.begin(), orderOf.end(), [&](int a, int b) {
        const Unit& x = units_[a];
        const Unit& y = units_[b];
        if (x.overlay != y.overlay) return !x.overlay;
        if (x.layer != y.layer) return x.layer < y.layer;
        if (x.order != y.order) return x.order < y.order;
        return x.seq < y.seq;
    });
    for (std::size_t i = 0; i < orderOf.size(); ++i) rank[orderOf[i]] = static_cast<int>(i);
    std::stable_sort(collected.begin(), collected.end(),
                     [&](const auto& a, const auto& b) { return rank[a.first] < rank[b.first]; });
    items_.clear();
    items_.reserve(collected.size());
    for (auto& [unit, item] : collected) items_.push_back(item);
    return items_;
}

std::vector<UiRaycastResult> UiSystem::Raycast(Vector2 screen) {
    const auto& items = BuildDrawList();
    std::vector<UiRaycastResult> hits;
    for (int i = static_cast<int>(items.size()) - 1; i >= 0; --i) {
        const UiDrawItem& item = items[i];
        Graphic* g = item.graphic;
        if (!g->raycastTarget() || !item.blocksRaycasts || !g->isActiveAndEnabled()) continue;
        if (item.clipped && !item.clip.Contains(screen)) continue;
        Vector3 world = item.rootCanvas->ScreenToWorldPoint(screen);
        Vector3 local = g->transform()->InverseTransformPoint(world);
        Vector2 lp{local.x, local.y};
        if (!g->rectTransform()->rect().Contains(lp) || !g->IsRaycastLocationValid(lp)) continue;
        hits.push_back({g->gameObject(), g, item.sortingCanvas, screen, i});
    }
    return hits;
}

}  // namespace platform
