// A vertical list of many cells on a scroll view that only makes the cells in view and
// reuses those that scroll out. A data source gives the number of cells, their heights
// and fills a cell for a data index. Scroll positions count down from the content's top.
#pragma once

#include <functional>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/signal.h"
#include "platform/core/template.h"
#include "platform/tween/ease.h"
#include "platform/ui/rect_offset.h"

namespace platform {

class IRecyclingListDataSource;
class RecyclingCell;
class ScrollRect;

class RecyclingList : public Component {
  public:
    // A source that is a component is forgotten once it is destroyed.
    void SetDataSource(IRecyclingListDataSource* source);
    IRecyclingListDataSource* dataSource() const;

    float spacing() const { return spacing_; }
    void SetSpacing(float s) { spacing_ = s < 0 ? 0 : s; }
    const RectOffset& padding() const { return padding_; }
    void SetPadding(RectOffset p) { padding_ = p; }
    // Extra distance above and below the view in which cells are kept made.
    float lookAhead() const { return lookAhead_; }
    void SetLookAhead(float d) { lookAhead_ = d < 0 ? 0 : d; }

    // Asks the source again for everything; scrolls to the factor of the scroll size
    // (0 top, 1 bottom). Every shown cell goes back to the reuse pool first.
    void ReloadData(float scrollPositionFactor = 0);
    // For the data source: a waiting cell made from the template, or a new one.
    RecyclingCell* GetCellView(const Template& cellTemplate);
    // Asks every shown cell to show its data again.
    void RefreshActiveCellViews();

    int numberOfCells() const { return static_cast<int>(sizes_.size()); }
    float ScrollPosition() const;
    void SetScrollPosition(float position);
    // Content height minus view height (0 when everything fits).
    float ScrollSize() const;
    float NormalizedScrollPosition() const;
    float ViewSize() const;
    // The scroll position that puts the data index's cell at the top of the view.
    float GetScrollPositionForDataIndex(int dataIndex) const;

    // Scrolls so that the point `cellOffset` down the cell (0 its top, 1 its bottom)
    // sits `scrollerOffset` down the view (0 its top, 1 its bottom). With a duration,
    // eased over that many seconds of real time; the callback runs when it arrives (at
    // once without a duration). A drag or another jump cancels it without the callback.
    void JumpToDataIndex(int dataIndex, float scrollerOffset = 0, float cellOffset = 0,
                         Ease ease = Ease::Linear, float duration = 0,
                         std::function<void()> onComplete = {});
    bool isJumping() const { return jumping_; }

    // The shown cell of a data index, or null.
    RecyclingCell* GetCellViewAtDataIndex(int dataIndex) const;
    std::vector<RecyclingCell*> ActiveCells() const;
    // Every cell made so far, shown or waiting.
    std::size_t CreatedCellCount() const;

    // A cell was shown (true) or put back for reuse (false).
    Sink<RecyclingCell*, bool> OnCellVisibilityChanged() {
        return onCellVisibilityChanged_.GetSink();
    }

    ScrollRect* scrollRect() const { return scroll_; }

  protected:
    void Awake() override;
    void LateUpdate() override;
    int ExecutionOrder() const override { return 10; }  // after the scroll view moved

  private:
    Signal<RecyclingCell*, bool> onCellVisibilityChanged_;
    void Recycle(RecyclingCell* cell);
    void RefreshRange();
    void Place(RecyclingCell* cell, int dataIndex);
    float ContentHeight() const;

    ScrollRect* scroll_ = nullptr;
    IRecyclingListDataSource* source_ = nullptr;
    Ref<Component> sourceOwner_;
    bool sourceIsComponent_ = false;
    float spacing_ = 0;
    RectOffset padding_;
    float lookAhead_ = 0;
    std::vector<float> sizes_;
    std::vector<float> tops_;  // distance of each cell's top below the content's top
    std::vector<Ref<RecyclingCell>> active_;
    std::vector<Ref<RecyclingCell>> waiting_;
    std::vector<Ref<RecyclingCell>> all_;
    bool refreshing_ = false;
    bool jumping_ = false;
    float jumpFrom_ = 0, jumpTo_ = 0, jumpElapsed_ = 0, jumpDuration_ = 0;
    Ease jumpEase_ = Ease::Linear;
    std::function<void()> jumpDone_;
};

}  // namespace platform
