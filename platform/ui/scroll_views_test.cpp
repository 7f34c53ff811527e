/*
 * Drives a pager and a recycling list through simulated touches and stepped frames, then compares
 * positions, events and log lines with values worked out by hand. The shared fixture turns a drag
 * into one pointer move per frame, so distance and frame count together set the finger's speed.
 * The pager tests look at where the content comes to rest and which page events were raised. The
 * list tests use a data source with a closed formula for cell offsets, so any scroll position can
 * be checked without asking the list. Fixture objects are built under the canvas first, so derived
 * setups call the base setup before anything else.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/core/objects.h"
#include "platform/ui/horizontal_pager.h"
#include "platform/ui/i_recycling_list_data_source.h"
#include "platform/ui/recycling_cell.h"
#include "platform/ui/recycling_list.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/ui_test_fixture.h"

namespace platform {
namespace {

class ScrollTest : public testing::UiTest {
  public:
    // Drags from `from` by `by` in `frames` steps of one frame each, then lifts.
    void Drag(Vector2 from, Vector2 by, int frames) {
        Down(from);
        Step();
        for (int i = 1; i <= frames; ++i) {
            // Positions are computed from the start instead of being accumulated, so the last step
            // has factor 1 and equals the point where the finger lifts. The lift therefore adds no
            // movement of its own.
            MoveTo(from + by * (static_cast<float>(i) / frames));
            Step();
        }
        Up(from + by);
    }
    Canvas* canvas = nullptr;
    void SetUp() override { canvas = MakeCanvas(); }
};

// A 1080 x 800 pager in the middle of the screen with three pages.
class PagerTest : public ScrollTest {
  public:
    void SetUp() override {
        ScrollTest::SetUp();
        auto* go = MakeGraphic("pager", canvas->transform(), {0, 0}, {1080, 800})->gameObject();
        auto* content = GameObject::Create("content", go->transform());
        RectTransform::Of(content);
        go->AddComponent<ScrollRect>()->SetContent(RectTransform::Of(content));
        // The pages are created 10 by 10, yet the snap test expects them 1080 apart, the pager's
        // own width. Page spacing must therefore not come from these sizes.
        for (int i = 0; i < 3; ++i)
            MakeGraphic("page" + std::to_string(i), content->transform(), {}, {10, 10});
        pager = go->AddComponent<HorizontalPager>();
        pager->OnPageSnapped().Connect([this](int p) { snapped.push_back(p); }).BindTo(*pager);
        Step();
    }
    HorizontalPager* pager = nullptr;
    std::vector<int> snapped;
};

// One drag from a given page. The speed follows from dragX and frames: -150 in 6 frames is 0.1 s,
// or 1500 units a second, while -400 in 36 frames is about 667.
struct PagerCase {
    const char* name;
    int startPage;
    float dragX;
    int frames;  // of the drag; 60 a second
    int expectedPage;
};

std::ostream& operator<<(std::ostream& os, const PagerCase& c) {
    return os << c.name;
}

class PagerSnapTest : public PagerTest, public ::testing::WithParamInterface<PagerCase> {};

TEST_P(PagerSnapTest, SettlesOnTheRightPageAfterADrag) {
    const PagerCase& c = GetParam();
    pager->GoToPage(c.startPage, false);
    // Drops whatever the jump to the start page recorded, so that the later comparison sees the
    // drag's events alone.
    snapped.clear();
    Drag({540, 960}, {c.dragX, 0}, c.frames);
    // Drag returns at the lift without another Step, so snapping must already have begun on
    // release.
    EXPECT_TRUE(pager->isSnapping());
    // 30 frames are half a second, which bounds how long a snap may take.
    Step(30);
    EXPECT_FALSE(pager->isSnapping());
    EXPECT_EQ(pager->currentPage(), c.expectedPage);
    // Exactly one event is expected, even when the pager settles back on the page it started from.
    EXPECT_EQ(snapped, std::vector<int>{c.expectedPage});
    // Exactly on the page, not near it.
    auto* content = pager->GetComponent<ScrollRect>()->content();
    EXPECT_FLOAT_EQ(content->anchoredPosition().x, -1080.0f * c.expectedPage);
}

// Slow drags settle on the nearest page: -400 is 0.37 of a page and returns to 0, -700 is 0.65 and
// goes to 1, -1900 is 1.76 and goes to 2. Quick swipes go by direction: -150 from page 1 reaches
// just 1.14, whose nearest page is 1, but page 2 is expected. The swipe to the right on page 0 has
// no earlier page to go to.
INSTANTIATE_TEST_SUITE_P(Ui, PagerSnapTest,
                         ::testing::Values(PagerCase{"ShortSlowDragSnapsBack", 0, -400, 36, 0},
                                           PagerCase{"LongSlowDragSnapsToTheNext", 0, -700, 36, 1},
                                           PagerCase{"PastTwoPagesSnapsToTheNearest", 0, -1900, 60,
                                                     2},
                                           PagerCase{"QuickSwipeMovesOnePage", 1, -150, 6, 2},
                                           PagerCase{"QuickSwipeBack", 1, 150, 6, 0},
                                           PagerCase{"SwipeBeforeTheFirstPageStays", 0, 300, 6, 0},
                                           PagerCase{"SlowDragBackToTheFirst", 1, 600, 36, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PagerTest, GoToPageAnimatesAndRemovePageDropsOne) {
    std::vector<int> changes;
    Connection c = pager->OnPageChanged().Connect([&](int p) { changes.push_back(p); });
    pager->GoToPage(2);
    Step(5);
    EXPECT_TRUE(pager->isSnapping());
    Step(20);
    EXPECT_EQ(pager->currentPage(), 2);
    // Travelling from page 0 to 2 reports page 1 on the way, whereas the snap event is raised
    // once, for the destination.
    EXPECT_EQ(changes, (std::vector<int>{1, 2}));
    EXPECT_EQ(snapped, std::vector<int>{2});

    GameObject* page1 =
        pager->GetComponent<ScrollRect>()->content()->transform()->GetChild(1)->gameObject();
    // The reference reads as empty once the object is destroyed, which is checked after a further
    // frame. The page count and current page must be right before that frame.
    Ref<GameObject> removed(page1);
    pager->RemovePage(1);
    EXPECT_EQ(pager->pageCount(), 2);
    EXPECT_EQ(pager->currentPage(), 1);
    Step();
    EXPECT_FALSE(removed);
    pager->GoToPage(7, false);  // clamped
    EXPECT_EQ(pager->currentPage(), 1);
}

// Records which index it was last filled for and how often it was enabled. A count above one shows
// that the cell was switched off and reused.
class Cell : public RecyclingCell {
  public:
    int shown = -1;
    int enables = 0;

  protected:
    void OnEnable() override { ++enables; }
};

// 1000 cells, alternately 100 and 150 high, in a 500-high list.
class Source : public Component, public IRecyclingListDataSource {
  public:
    int count = 1000;
    // The factory must add a Cell, because GetCellView casts to that type without a check.
    Template cell{"cell", [] {
                      auto* go = GameObject::Create("cell");
                      RectTransform::Of(go);
                      go->AddComponent<Graphic>();
                      go->AddComponent<Cell>();
                      return go;
                  }};
    int GetNumberOfCells(RecyclingList&) override { return count; }
    float GetCellViewSize(RecyclingList&, int i) override { return i % 2 ? 150.0f : 100.0f; }
    RecyclingCell* GetCellView(RecyclingList& list, int i, int) override {
        auto* c = static_cast<Cell*>(list.GetCellView(cell));
        // The list can answer with null, as when the template lacks a RecyclingCell. The null is
        // passed on instead of being written through.
        if (c)
            c->shown = i;
        return c;
    }
    // Two neighbouring cells take 100 + 150 = 250, and an odd index starts 100 into its pair.
    // Index 5 gives 2 * 250 + 100 = 600. This must stay in step with GetCellViewSize.
    static float Top(int i) { return (i / 2) * 250.0f + (i % 2) * 100.0f; }
};

class RecyclingListTest : public ScrollTest {
  public:
    void SetUp() override {
        ScrollTest::SetUp();
        auto* go = MakeGraphic("list", canvas->transform(), {0, 0}, {800, 500})->gameObject();
        auto* content = GameObject::Create("content", go->transform());
        go->AddComponent<ScrollRect>()->SetContent(RectTransform::Of(content));
        list = go->AddComponent<RecyclingList>();
        source = go->AddComponent<Source>();
        // The source is set before the reload that asks it for cells.
        list->SetDataSource(source);
        Step();
        list->ReloadData();
    }
    // Every shown cell holds its own index and sits where that index belongs.
    void CheckCells() {
        // Screen y grows upwards, so viewTop - top is how far a cell starts below the view's top
        // edge. At scroll position 137, cell 2 (offset 250) belongs 113 below it, and cell 1
        // (offset 100) 37 above it. A failed ASSERT here leaves this helper, not the calling test.
        RectTransform* view = RectTransform::Of(list->gameObject());
        float viewTop = ScreenRect(view).yMax();
        for (RecyclingCell* rc : list->ActiveCells()) {
            auto* c = static_cast<Cell*>(rc);
            ASSERT_EQ(c->shown, c->dataIndex());
            float top = ScreenRect(RectTransform::Of(c->gameObject())).yMax();
            ASSERT_NEAR(viewTop - top, Source::Top(c->dataIndex()) - list->ScrollPosition(), 1e-2)
                << "cell " << c->dataIndex();
        }
    }
    RecyclingList* list = nullptr;
    Source* source = nullptr;
};

TEST_F(RecyclingListTest, ALongScrollReusesABoundedSetOfCells) {
    // 500 pairs of 250 make 125000, less the 500 that the view itself shows: 124500.
    EXPECT_FLOAT_EQ(list->ScrollSize(), 500 * 250.0f - 500);
    std::size_t mostShown = 0;
    // 137 shares no factor with 250, so the view's top edge falls at many different places within
    // a pair of cells.
    for (float pos = 0; pos <= list->ScrollSize(); pos += 137) {
        list->SetScrollPosition(pos);
        CheckCells();
        auto shown = list->ActiveCells();
        mostShown = std::max(mostShown, shown.size());
        // The view is covered from top to bottom.
        int first = 1 << 30, last = -1;
        for (auto* c : shown) {
            first = std::min(first, c->dataIndex());
            last = std::max(last, c->dataIndex());
        }
        // With no cells shown, first keeps its huge start value and this assertion fails, so an
        // empty view cannot pass.
        ASSERT_LE(Source::Top(first), pos);
        ASSERT_GE(Source::Top(last) + (last % 2 ? 150 : 100),
                  std::min(pos + 500, list->ScrollSize() + 500));
        // The indices must form one unbroken run: a gap makes the count too small, a duplicate too
        // large.
        ASSERT_EQ(static_cast<int>(shown.size()), last - first + 1);
    }
    // At most five of these cells can cross a 500-high view, for example from position 50. The
    // bound leaves room for two more.
    EXPECT_LE(mostShown, 7u);
    EXPECT_LE(list->CreatedCellCount(), mostShown + 1);
    // Cells going out of view are switched off and on again when reused.
    auto* any = static_cast<Cell*>(list->ActiveCells().front());
    EXPECT_GT(any->enables, 1);
}

TEST_F(RecyclingListTest, DragScrollsWithInertiaAndStopsAtTheEnd) {
    Drag({540, 900}, {0, 300}, 6);  // fast upward flick
    float afterRelease = list->ScrollPosition();
    // Content follows the finger one to one, and dragging up scrolls towards later cells. The
    // flick covers 300 in 0.1 s, so inertia starts from a high speed.
    EXPECT_NEAR(afterRelease, 300, 1);
    Step(10);
    EXPECT_GT(list->ScrollPosition(), afterRelease + 50);
    CheckCells();
    // Flung past the end it stops there.
    list->SetScrollPosition(list->ScrollSize() - 100);
    // Just 100 remains before the end, so the 300 drag overshoots already while the finger is
    // down. Two seconds of frames then give inertia time to push further, and the position must
    // still equal the end exactly.
    Drag({540, 900}, {0, 300}, 3);
    Step(120);
    EXPECT_FLOAT_EQ(list->ScrollPosition(), list->ScrollSize());
    CheckCells();
}

TEST_F(RecyclingListTest, JumpEasesToTheCellAndCallsBackOnce) {
    int done = 0;
    // Cell 501's middle (150 high) in the middle of the view.
    list->JumpToDataIndex(501, 0.5f, 0.5f, Ease::Linear, 0.5f, [&] { ++done; });
    // Cell 501 starts at 250 * 250 + 100 = 62600. Adding half its height and taking off half the
    // view gives 62425. Halfway through the linear ease from 0, the list should be near 31212.5.
    float target = Source::Top(501) + 75 - 250;
    tw.StepWithDelta(0.25f);
    EXPECT_NEAR(list->ScrollPosition(), target / 2, 1);
    EXPECT_EQ(done, 0);
    tw.StepWithDelta(0.25f);
    EXPECT_FLOAT_EQ(list->ScrollPosition(), target);
    EXPECT_EQ(done, 1);
    Step(5);
    EXPECT_EQ(done, 1);
    ASSERT_NE(list->GetCellViewAtDataIndex(501), nullptr);
    CheckCells();

    // Immediate jumps call back at once; indices past the end go to the last cell.
    list->JumpToDataIndex(5000, 0, 0, Ease::Linear, 0, [&] { ++done; });
    // No frame is stepped between the jump and this check, so a zero duration has to finish inside
    // the call itself.
    EXPECT_EQ(done, 2);
    EXPECT_FLOAT_EQ(list->ScrollPosition(), list->ScrollSize());
    EXPECT_TRUE(tw.LogContains("jump to index 5000"));
}

TEST_F(RecyclingListTest, BadSourceAnswersAreLoggedAndSurvived) {
    // A negative count must be treated as an empty list and leave a warning.
    source->count = -3;
    list->ReloadData();
    EXPECT_EQ(list->numberOfCells(), 0);
    EXPECT_TRUE(list->ActiveCells().empty());
    EXPECT_TRUE(tw.LogContains("gave -3 cells", LogLevel::Warning));

    source->count = 20;
    // This template builds an object without a RecyclingCell, so no cell can be shown although the
    // source reports 20.
    source->cell = Template{"bare", [] { return GameObject::Create("bare"); }};
    list->ReloadData();
    EXPECT_TRUE(list->ActiveCells().empty());
    EXPECT_TRUE(tw.LogContains("has no RecyclingCell", LogLevel::Error));

    Destroy(source);
    // The frame lets the destruction take effect before the list is asked to reload.
    Step();
    list->ReloadData();  // a destroyed source is forgotten, not called
    EXPECT_EQ(list->numberOfCells(), 0);
}

}  // namespace
}  // namespace platform
