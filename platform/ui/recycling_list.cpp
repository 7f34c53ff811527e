/*
 * Lays out a vertical list from the sizes a data source reports and keeps cell objects only for
 * rows near the view. ReloadData recycles the shown cells, rebuilds the parallel tables tops_ and
 * sizes_ and sets the scroll position, which ends in RefreshRange. That method finds the index
 * range in view, recycles cells outside it, then asks the source for the missing ones; the source
 * can answer through GetCellView, which tries waiting_ before instantiating. LateUpdate repeats
 * this each frame or advances a running jump. Sizes are read only in ReloadData, so changed data
 * needs another call to it.
 */
#include "platform/ui/recycling_list.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/objects.h"
#include "platform/core/time.h"
#include "platform/ui/i_recycling_list_data_source.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/recycling_cell.h"
#include "platform/ui/scroll_rect.h"

namespace platform {

void RecyclingList::Awake() {
    scroll_ = GetComponent<ScrollRect>();
    if (!scroll_)
        scroll_ = gameObject()->AddComponent<ScrollRect>();
    scroll_->SetHorizontal(false);
    scroll_->SetVertical(true);
}

// Leaves the size tables alone, so ReloadData has to follow. A source that is not a component has
// no tracked owner and must outlive its use here, or be replaced by null first.
void RecyclingList::SetDataSource(IRecyclingListDataSource* source) {
    source_ = source;
    auto* owner = dynamic_cast<Component*>(source);
    sourceOwner_ = owner;
    sourceIsComponent_ = owner != nullptr;
}

// The flag tells a destroyed component source, whose ref has gone null, from a plain object that
// never had an owner. Without it the stale source_ pointer would be handed out.
IRecyclingListDataSource* RecyclingList::dataSource() const {
    if (sourceIsComponent_ && !sourceOwner_)
        return nullptr;
    return source_;
}

float RecyclingList::ViewSize() const {
    return scroll_ ? scroll_->viewport()->rect().height : 0;
}

// The last top already includes the top padding and all spacing, and no gap follows the last cell.
// With top padding 10, spacing 5 and sizes 50 and 80, the tops are 10 and 65 and the height is 145
// plus the bottom padding.
float RecyclingList::ContentHeight() const {
    if (sizes_.empty())
        return padding_.vertical();
    return tops_.back() + sizes_.back() + padding_.bottom;
}

float RecyclingList::ScrollSize() const {
    return std::max(0.0f, ContentHeight() - ViewSize());
}

float RecyclingList::ScrollPosition() const {
    RectTransform* c = scroll_ ? scroll_->content() : nullptr;
    return c ? c->anchoredPosition().y : 0;
}

// Not clamped, so it can leave 0 to 1 while the content is pulled past an edge.
float RecyclingList::NormalizedScrollPosition() const {
    float size = ScrollSize();
    return size > 0 ? ScrollPosition() / size : 0;
}

// The content hangs from its top edge, so its anchored y is the scroll position itself. Cells are
// refreshed at once rather than at the next LateUpdate.
void RecyclingList::SetScrollPosition(float position) {
    RectTransform* c = scroll_ ? scroll_->content() : nullptr;
    if (!c)
        return;
    position = std::clamp(position, 0.0f, ScrollSize());
    c->SetAnchoredPosition({c->anchoredPosition().x, position});
    RefreshRange();
}

float RecyclingList::GetScrollPositionForDataIndex(int dataIndex) const {
    if (tops_.empty())
        return 0;
    dataIndex = std::clamp(dataIndex, 0, static_cast<int>(tops_.size()) - 1);
    return tops_[dataIndex];
}

// Does not touch active_, because both callers are looping over it and clear or replace it
// afterwards. Listeners see the cell with its indices already reset to -1.
void RecyclingList::Recycle(RecyclingCell* cell) {
    cell->active_ = false;
    cell->dataIndex_ = -1;
    cell->cellIndex_ = -1;
    cell->gameObject()->SetActive(false);
    waiting_.emplace_back(cell);
    onCellVisibilityChanged_.Emit(cell, false);
}

void RecyclingList::ReloadData(float scrollPositionFactor) {
    RectTransform* content = scroll_ ? scroll_->content() : nullptr;
    if (!content) {
        Log::Error("RecyclingList: the scroll view has no content to hold the cells");
        return;
    }
    // A running jump aims at a position from the old tables, so it is dropped without its
    // callback.
    jumping_ = false;
    for (auto& r : active_)
        if (RecyclingCell* c = r.Get())
            Recycle(c);
    active_.clear();
    sizes_.clear();
    tops_.clear();
    IRecyclingListDataSource* source = dataSource();
    int count = source ? source->GetNumberOfCells(*this) : 0;
    if (count < 0) {
        Log::Warningf("RecyclingList: the data source gave {} cells; showing none", count);
        count = 0;
    }
    bool warned = false;
    float top = padding_.top;
    for (int i = 0; i < count; ++i) {
        // The comparison below is negated so that a NaN size also becomes 1. Sizes of at least 1
        // and spacing that is never negative keep the tops ascending, which the binary searches in
        // RefreshRange rely on.
        float size = source->GetCellViewSize(*this, i);
        // A cell without height would make every cell visible at once.
        if (!(size >= 1.0f)) {
            if (!warned)
                Log::Warningf("RecyclingList: cell {} has size {}; using 1", i, size);
            warned = true;
            size = 1.0f;
        }
        tops_.push_back(top);
        sizes_.push_back(size);
        top += size + spacing_;
    }
    // Stretches the content across its parent's width and pins its top edge, so that growing the
    // height extends it downwards.
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, ContentHeight()});
    scroll_->StopMovement();
    SetScrollPosition(mathf::Clamp01(scrollPositionFactor) * ScrollSize());
}

// Pooled cells are matched by template name alone, so templates of different looks need different
// names. The cell returned is in neither waiting_ nor active_ until RefreshRange takes it from the
// source.
RecyclingCell* RecyclingList::GetCellView(const Template& cellTemplate) {
    RectTransform* content = scroll_ ? scroll_->content() : nullptr;
    for (auto it = waiting_.begin(); it != waiting_.end(); ++it) {
        RecyclingCell* c = it->Get();
        if (!c || c->IsDestroyRequested() || c->cellIdentifier() != cellTemplate.name)
            continue;
        waiting_.erase(it);
        c->gameObject()->SetActive(true);
        return c;
    }
    if (!content)
        return nullptr;
    GameObject* go = Instantiate(cellTemplate, content->transform());
    if (!go)
        return nullptr;
    auto* cell = go->GetComponent<RecyclingCell>();
    if (!cell) {
        Log::Errorf("RecyclingList: the cell template '{}' has no RecyclingCell",
                    cellTemplate.name);
        Destroy(go);
        return nullptr;
    }
    cell->SetCellIdentifier(cellTemplate.name);
    all_.emplace_back(cell);
    return cell;
}

void RecyclingList::Place(RecyclingCell* cell, int dataIndex) {
    RectTransform* content = scroll_->content();
    if (cell->transform()->parent() != content->transform())
        cell->transform()->SetParent(content->transform(), false);
    auto* rt = RectTransform::Of(cell->gameObject());
    rt->SetAnchors({0, 1}, {1, 1});
    rt->SetPivot({0.5f, 1});
    // The width is relative to the stretched anchors. With left padding 30 and right padding 10
    // the cell is 40 narrower than the content and its centre moves right by 10, which leaves
    // exactly 30 and 10 at the sides.
    rt->SetSizeDelta({-padding_.horizontal(), sizes_[dataIndex]});
    rt->SetAnchoredPosition({(padding_.left - padding_.right) / 2, -tops_[dataIndex]});
}

// The source and the visibility listeners run inside this method and may scroll the list. The
// refreshing_ flag makes such a nested call return at once, so active_ is not changed under the
// loops; LateUpdate catches up with the new position.
void RecyclingList::RefreshRange() {
    if (refreshing_ || !scroll_ || !scroll_->content())
        return;
    refreshing_ = true;
    float start = ScrollPosition() - lookAhead_;
    float end = ScrollPosition() + ViewSize() + lookAhead_;
    int first = 0, last = -1;
    // For four cells of 100 without spacing, a view of 150 at position 120 spans 120 to 270. The
    // first bottom past 120 belongs to index 1 and the last top before 270 to index 2, so cells 1
    // and 2 are shown.
    if (!sizes_.empty()) {
        // First cell whose bottom is below the view's top, last whose top is above its bottom.
        int lo = 0, hi = numberOfCells();
        while (lo < hi) {
            int mid = (lo + hi) / 2;
            if (tops_[mid] + sizes_[mid] <= start)
                lo = mid + 1;
            else
                hi = mid;
        }
        first = lo;
        lo = first;
        hi = numberOfCells();
        while (lo < hi) {
            int mid = (lo + hi) / 2;
            if (tops_[mid] < end)
                lo = mid + 1;
            else
                hi = mid;
        }
        last = lo - 1;
    }
    // Cells are recycled before new ones are requested, so a row scrolling in can reuse the object
    // of a row that just left.
    std::vector<Ref<RecyclingCell>> keep;
    for (auto& r : active_) {
        RecyclingCell* c = r.Get();
        if (!c || c->IsDestroyRequested())
            continue;
        if (c->dataIndex_ < first || c->dataIndex_ > last || c->dataIndex_ >= numberOfCells())
            Recycle(c);
        else
            keep.push_back(r);
    }
    active_ = std::move(keep);
    IRecyclingListDataSource* source = dataSource();
    for (int i = first; source && i <= last; ++i) {
        if (GetCellViewAtDataIndex(i))
            continue;
        RecyclingCell* cell = source->GetCellView(*this, i, i);
        if (!cell) {
            Log::Errorf("RecyclingList: the data source gave no cell for index {}", i);
            continue;
        }
        if (!cell->gameObject()->activeSelf())
            cell->gameObject()->SetActive(true);
        // The source may hand back a pooled cell without going through GetCellView. Left in
        // waiting_, it could be given out a second time while shown.
        std::erase_if(waiting_, [&](const Ref<RecyclingCell>& w) { return w.Get() == cell; });
        cell->dataIndex_ = i;
        cell->cellIndex_ = i;
        cell->active_ = true;
        Place(cell, i);
        active_.emplace_back(cell);
        onCellVisibilityChanged_.Emit(cell, true);
    }
    refreshing_ = false;
}

// Walks a copy of the list, so a cell that scrolls or reloads from its refresh does not invalidate
// the loop.
void RecyclingList::RefreshActiveCellViews() {
    for (RecyclingCell* c : ActiveCells())
        c->RefreshCellView();
}

RecyclingCell* RecyclingList::GetCellViewAtDataIndex(int dataIndex) const {
    for (auto& r : active_)
        if (RecyclingCell* c = r.Get(); c && c->dataIndex_ == dataIndex)
            return c;
    return nullptr;
}

std::vector<RecyclingCell*> RecyclingList::ActiveCells() const {
    std::vector<RecyclingCell*> out;
    for (auto& r : active_)
        if (RecyclingCell* c = r.Get())
            out.push_back(c);
    return out;
}

// Refs to destroyed cells test false and are not counted.
std::size_t RecyclingList::CreatedCellCount() const {
    std::size_t n = 0;
    for (auto& r : all_)
        n += r ? 1 : 0;
    return n;
}

void RecyclingList::JumpToDataIndex(int dataIndex, float scrollerOffset, float cellOffset,
                                    Ease ease, float duration, std::function<void()> onComplete) {
    // Cancels an earlier jump; its stored callback is overwritten or left unused.
    jumping_ = false;
    if (sizes_.empty()) {
        if (onComplete)
            onComplete();
        return;
    }
    int n = numberOfCells();
    if (dataIndex < 0 || dataIndex >= n) {
        Log::Warningf("RecyclingList: jump to index {} of {} cells; going to the nearest",
                      dataIndex, n);
        dataIndex = std::clamp(dataIndex, 0, n - 1);
    }
    // For a cell at 220 of height 100 in a view of 300, offsets of 0.5 and 0.5 give 220 + 50 - 150
    // = 120, which centres the cell. Near the ends the clamp wins and the cell sits elsewhere in
    // the view.
    float target = tops_[dataIndex] + cellOffset * sizes_[dataIndex] - scrollerOffset * ViewSize();
    target = std::clamp(target, 0.0f, ScrollSize());
    scroll_->StopMovement();
    if (duration <= 0) {
        SetScrollPosition(target);
        if (onComplete)
            onComplete();
        return;
    }
    jumping_ = true;
    jumpFrom_ = ScrollPosition();
    jumpTo_ = target;
    jumpElapsed_ = 0;
    jumpDuration_ = duration;
    jumpEase_ = ease;
    jumpDone_ = std::move(onComplete);
}

void RecyclingList::LateUpdate() {
    if (!scroll_ || !scroll_->content())
        return;
    if (jumping_ && scroll_->isDragging())
        jumping_ = false;
    if (jumping_) {
        jumpElapsed_ += Time::unscaledDeltaTime();
        float t = mathf::Clamp01(jumpElapsed_ / jumpDuration_);
        // Stops any glide each frame, so the scroll view does not pull against the eased position.
        scroll_->StopMovement();
        SetScrollPosition(mathf::LerpUnclamped(jumpFrom_, jumpTo_, Eases::Evaluate(jumpEase_, t)));
        if (t >= 1) {
            jumping_ = false;
            // The callback is moved out and the jump ended before it runs, so it can start another
            // jump without that one being wiped here.
            auto done = std::move(jumpDone_);
            jumpDone_ = nullptr;
            if (done)
                done();
        }
        return;
    }
    RefreshRange();
}

}  // namespace platform
