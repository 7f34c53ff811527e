/*
 * Lays the scroll content's active children out side by side as pages and moves the content so
 * that one of them fills the viewport. The scroll position is not stored here: it is read back
 * from the content's x, and the current page is worked out from it on demand. A finished drag or
 * an animated GoToPage calls StartSnap, which records the two ends of the movement, and LateUpdate
 * then carries it out frame by frame. LateUpdate also lays out again when the page count or
 * viewport width changes, and reports page changes whatever moved the content.
 */
#include "platform/ui/horizontal_pager.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/objects.h"
#include "platform/core/time.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"

namespace platform {

void HorizontalPager::Awake() {
    scroll_ = GetComponent<ScrollRect>();
    if (!scroll_)
        scroll_ = gameObject()->AddComponent<ScrollRect>();
    scroll_->SetHorizontal(true);
    scroll_->SetVertical(false);
}

void HorizontalPager::Start() {
    Distribute();
    // Records the starting page without emitting, so listeners hear of later changes and not of
    // the initial state.
    reportedPage_ = currentPage();
}

std::vector<RectTransform*> HorizontalPager::Pages() const {
    std::vector<RectTransform*> pages;
    RectTransform* content = scroll_ ? scroll_->content() : nullptr;
    if (!content)
        return pages;
    for (auto* t : content->transform()->children()) {
        GameObject* go = t->gameObject();
        // Hidden pages take up no place, and a page already marked for destruction drops out at
        // once.
        if (!go->activeSelf() || go->IsDestroyRequested())
            continue;
        pages.push_back(RectTransform::Of(go));
    }
    return pages;
}

int HorizontalPager::pageCount() const {
    return static_cast<int>(Pages().size());
}

float HorizontalPager::PageWidth() const {
    return scroll_ ? scroll_->viewport()->rect().width : 0;
}

float HorizontalPager::ContentX() const {
    RectTransform* c = scroll_ ? scroll_->content() : nullptr;
    return c ? c->anchoredPosition().x : 0;
}

void HorizontalPager::SetContentX(float x) {
    if (RectTransform* c = scroll_ ? scroll_->content() : nullptr)
        c->SetAnchoredPosition({x, c->anchoredPosition().y});
}

int HorizontalPager::currentPage() const {
    int count = pageCount();
    float w = PageWidth();
    if (count == 0 || w <= 0)
        return 0;
    // With w = 400 and x = -620 the quotient is 1.55, which rounds to page 2. The clamp covers
    // content pulled past either end: x = 100 gives 0.
    int page = static_cast<int>(std::lround(-ContentX() / w));
    return std::clamp(page, 0, count - 1);
}

void HorizontalPager::Distribute() {
    RectTransform* content = scroll_ ? scroll_->content() : nullptr;
    if (!content)
        return;
    auto pages = Pages();
    RectTransform* view = scroll_->viewport();
    Rect viewRect = view->rect();
    float w = viewRect.width;
    // Content's left edge on the viewport's left edge: page p shows at x = -p * w.
    float x = content->anchoredPosition().x;
    content->SetAnchors({0, 0.5f}, {0, 0.5f});
    content->SetPivot({0, 0.5f});
    content->SetSizeDelta({w * static_cast<float>(pages.size()), viewRect.height});
    // Putting the old x back keeps the scroll position through a new layout.
    content->SetAnchoredPosition({x, 0});
    for (std::size_t i = 0; i < pages.size(); ++i) {
        RectTransform* p = pages[i];
        p->SetAnchors({0, 0.5f}, {0, 0.5f});
        p->SetPivot({0.5f, 0.5f});
        p->SetSizeDelta({w, viewRect.height});
        // The pivot is the page's centre, hence the half: with w = 400 the pages sit at 200, 600
        // and 1000.
        p->SetAnchoredPosition({w * (static_cast<float>(i) + 0.5f), 0});
    }
    laidOutCount_ = static_cast<int>(pages.size());
    laidOutWidth_ = w;
}

void HorizontalPager::StartSnap(int page) {
    snapPage_ = page;
    snapFrom_ = ContentX();
    snapTo_ = PositionOf(page);
    snapElapsed_ = 0;
    snapping_ = true;
    // Leftover scroll movement would otherwise compete with the snap for the content's x.
    if (scroll_)
        scroll_->StopMovement();
}

void HorizontalPager::GoToPage(int page, bool animate) {
    Distribute();
    int count = pageCount();
    if (count == 0)
        return;
    page = std::clamp(page, 0, count - 1);
    if (!animate || snapDuration_ <= 0) {
        snapping_ = false;
        if (scroll_)
            scroll_->StopMovement();
        SetContentX(PositionOf(page));
        // An immediate move does its own reporting. Since reportedPage_ is updated before the
        // signal, LateUpdate does not announce the same page again.
        if (page != reportedPage_) {
            reportedPage_ = page;
            onPageChanged_.Emit(page);
        }
        onPageSnapped_.Emit(page);
        return;
    }
    StartSnap(page);
}

void HorizontalPager::RemovePage(int page) {
    auto pages = Pages();
    if (page < 0 || page >= static_cast<int>(pages.size()))
        return;
    GameObject* go = pages[page]->gameObject();
    // Detached first, so the layout and count below already work on the shorter list.
    go->transform()->SetParent(nullptr, false);
    Destroy(go);
    Distribute();
    int count = pageCount();
    // Lands on a whole page without animation. Removing the last of three pages while on it, with
    // w = 400, moves x from -800 to -400.
    if (count > 0)
        SetContentX(PositionOf(std::min(currentPage(), count - 1)));
}

void HorizontalPager::OnBeginDrag(PointerEventData& e) {
    // A running snap is dropped here, otherwise LateUpdate would keep overwriting the dragged
    // position.
    snapping_ = false;
    dragStartTime_ = e.timestamp;
    dragStartX_ = ContentX();
    dragStartPage_ = currentPage();
}

void HorizontalPager::OnEndDrag(PointerEventData& e) {
    int count = pageCount();
    if (count == 0)
        return;
    float moved = ContentX() - dragStartX_;
    double took = e.timestamp - dragStartTime_;
    int target = currentPage();
    // With the default limits, a drag of -120 in 0.2 s from page 1 goes to page 2, although at w =
    // 400 the nearest page is still 1.
    if (took < fastSwipeTime_ && std::fabs(moved) > fastSwipeDistance_) {
        // Content moving left shows the next page.
        target = std::clamp(dragStartPage_ + (moved < 0 ? 1 : -1), 0, count - 1);
    }
    StartSnap(target);
}

void HorizontalPager::LateUpdate() {
    if (!scroll_ || !scroll_->content())
        return;
    if (pageCount() != laidOutCount_ || PageWidth() != laidOutWidth_)
        Distribute();
    if (snapping_) {
        snapElapsed_ += Time::unscaledDeltaTime();
        // A duration set to zero during a snap must not be divided by; t = 1 ends the movement in
        // this update.
        float t = snapDuration_ > 0 ? mathf::Clamp01(snapElapsed_ / snapDuration_) : 1.0f;
        SetContentX(mathf::LerpUnclamped(snapFrom_, snapTo_, Eases::Evaluate(snapEase_, t)));
    }
    int page = currentPage();
    if (page != reportedPage_) {
        reportedPage_ = page;
        onPageChanged_.Emit(page);
    }
    // Comes after the page report, so listeners get the change before the snap. The flag is
    // cleared before emitting, so a listener may start another snap without it being cancelled
    // here.
    if (snapping_ && snapElapsed_ >= snapDuration_) {
        snapping_ = false;
        SetContentX(snapTo_);
        onPageSnapped_.Emit(snapPage_);
    }
}

}  // namespace platform
