// A horizontal scroll view that snaps to whole pages: the content's children are the
// pages, each as wide as the viewport. After a drag it settles on the nearest page, or
// on the next one in the swipe's direction after a quick swipe.
#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/signal.h"
#include "platform/tween/ease.h"
#include "platform/ui/pointer_handlers.h"

namespace platform {

class RectTransform;
class ScrollRect;

class HorizontalPager : public Component, public IBeginDragHandler, public IEndDragHandler {
  public:
    int pageCount() const;
    // The page nearest to the current scroll position.
    int currentPage() const;
    // Moves to a page (clamped to the pages there are), animated unless told otherwise.
    void GoToPage(int page, bool animate = true);
    void NextPage() { GoToPage(currentPage() + 1); }
    void PreviousPage() { GoToPage(currentPage() - 1); }
    // Takes a page out and destroys it; later pages move down one place.
    void RemovePage(int page);
    bool isSnapping() const { return snapping_; }

    // Length of the settling animation, in seconds of real time.
    float snapDuration() const { return snapDuration_; }
    void SetSnapDuration(float s) { snapDuration_ = s < 0 ? 0 : s; }
    Ease snapEase() const { return snapEase_; }
    void SetSnapEase(Ease e) { snapEase_ = e; }
    // A drag shorter in time than this and longer than the distance moves one page.
    float fastSwipeTime() const { return fastSwipeTime_; }
    void SetFastSwipeTime(float s) { fastSwipeTime_ = s; }
    float fastSwipeDistance() const { return fastSwipeDistance_; }
    void SetFastSwipeDistance(float d) { fastSwipeDistance_ = d; }

    // The current page changed (also while dragging).
    Sink<int> OnPageChanged() { return onPageChanged_.GetSink(); }
    // The pager came to rest on a page.
    Sink<int> OnPageSnapped() { return onPageSnapped_.GetSink(); }

    void OnBeginDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;

  protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    int ExecutionOrder() const override { return 10; }  // after the scroll view moved

  private:
    Signal<int> onPageChanged_;
    Signal<int> onPageSnapped_;
    std::vector<RectTransform*> Pages() const;
    void Distribute();
    float PageWidth() const;
    float PositionOf(int page) const { return -page * PageWidth(); }
    float ContentX() const;
    void SetContentX(float x);
    void StartSnap(int page);

    ScrollRect* scroll_ = nullptr;
    float snapDuration_ = 0.25f;
    Ease snapEase_ = Ease::OutCubic;
    float fastSwipeTime_ = 0.3f;
    float fastSwipeDistance_ = 100;
    bool snapping_ = false;
    float snapFrom_ = 0, snapTo_ = 0, snapElapsed_ = 0;
    int snapPage_ = 0;
    int reportedPage_ = -1;
    double dragStartTime_ = 0;
    float dragStartX_ = 0;
    int dragStartPage_ = 0;
    int laidOutCount_ = -1;
    float laidOutWidth_ = -1;
};

}  // namespace platform
