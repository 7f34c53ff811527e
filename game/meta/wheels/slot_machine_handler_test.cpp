// The slot machine's reels and stop rows for every reel set-up, and a play from its start
// to its end through the machine's own template.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/meta/wheels/slot_machine_handler.h"
#include "game/meta/wheels/slot_machine_view.h"
#include "game/meta/wheels/slot_reel_plan.h"
#include "platform/core/random.h"
#include "platform/ui/ui_test_fixture.h"

namespace game {
namespace {

// Tests the reel planner on its own first, as plain data over many seeds and set-ups, and then a
// whole machine built by its view and advanced frame by frame. The planner tests look at reels,
// stop rows and the pay row without any scene. The machine tests share a fixture whose two
// counters record the end callback and the later completion signal. RunToEnd steps frames until
// the completion counter leaves zero, so a test that plays twice must clear it in between.
const std::vector<std::string> kSymbols{"gem",   "key",    "star", "gift",
                                        "chest", "shield", "lock", "wheel"};

// Copies the first n symbols without a bounds check, so n may be at most the eight entries of
// kSymbols.
std::vector<std::string> First(int n) {
    return {kSymbols.begin(), kSymbols.begin() + n};
}

// One reel set-up. The prize may lie outside the first `symbols` entries, which is a case of its
// own.
struct ReelCase {
    const char* name;
    int symbols;  // how many of kSymbols the machine has
    int elementCount;
    int shifting;
    const char* prize;
};

class SlotReelPlanTest : public platform::testing::WorldTest,
                         public ::testing::WithParamInterface<ReelCase> {};

// Every set-up, many draws: a win shows three prizes on the pay line, a loss never three
// equal symbols, and every reel turns seamlessly onto copies of its own symbols.
TEST_P(SlotReelPlanTest, WinsShowThePrizeAndLossesAMixedRow) {
    const ReelCase& c = GetParam();
    // A reel cannot hold more different rows than there are symbols, so the request is cut down: 9
    // rows asked of 4 symbols give e = 4.
    const int e = std::min(c.elementCount, c.symbols);
    for (int draw = 0; draw < 200; ++draw) {
        // Seeding with the draw number makes a reported failure repeatable. The seed is set once
        // per draw, so the loss plan starts from whatever state the win plan left.
        platform::Random::InitState(draw);
        for (bool win : {true, false}) {
            SlotReelPlan plan =
                SlotReelPlan::Make(First(c.symbols), c.prize, c.elementCount, c.shifting, win);
            ASSERT_FALSE(plan.Empty());
            auto row = plan.PayRow();
            if (win) {
                EXPECT_EQ(row, (std::array<std::string, 3>{c.prize, c.prize, c.prize}))
                    << "draw " << draw;
            } else {
                EXPECT_TRUE(plan.mixed);
                EXPECT_FALSE(row[0] == row[1] && row[1] == row[2])
                    << "draw " << draw << ": " << row[0] << " " << row[1] << " " << row[2];
            }
            for (int i = 0; i < 3; ++i) {
                const auto& reel = plan.reels[std::size_t(i)];
                // The symbols, the wrap rows on both sides and one row more: 3 + 2 * 1 + 1 = 6 for
                // the coded defaults, 6 + 2 * 2 + 1 = 11 for six rows with two wraps.
                ASSERT_EQ(static_cast<int>(reel.size()), e + 2 * c.shifting + 1);
                // Maps each row back into the reel's own block. The remainder of a negative number
                // is negative in C++, hence the added e and the second remainder. With e = 3 and
                // one wrap, row 0 gives -1, then 2, and so must equal row 3; rows 4 and 5 must
                // equal rows 1 and 2.
                for (int j = 0; j < static_cast<int>(reel.size()); ++j)
                    EXPECT_EQ(reel[std::size_t(j)],
                              reel[std::size_t(c.shifting + ((j - c.shifting) % e + e) % e)])
                        << "row " << j << " is not a copy of the reel's own symbol";
                std::vector<std::string> own(reel.begin() + c.shifting,
                                             reel.begin() + c.shifting + e);
                // Exactly one prize per reel, on a loss too and even when the prize was not among
                // the symbols given. Only the own block is counted, because the wrap copies may
                // repeat it.
                EXPECT_EQ(std::count(own.begin(), own.end(), c.prize), 1);
                // The stop row needs `shifting` rows on either side of it: with 6 rows and one
                // wrap it must lie from 1 to 4.
                const int stop = plan.stopRows[std::size_t(i)];
                EXPECT_GE(stop - c.shifting, 0) << "rows above the pay line exist";
                EXPECT_LE(stop + c.shifting, static_cast<int>(reel.size()) - 1);
            }
        }
    }
}

// The name of each case becomes part of the test's name, so it must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Reels, SlotReelPlanTest,
                         ::testing::Values(ReelCase{"CodedDefaults", 3, 3, 1, "gem"},
                                           ReelCase{"DefaultsFromEightSymbols", 8, 3, 1, "star"},
                                           ReelCase{"FourRowsOneWrap", 6, 4, 1, "gem"},
                                           ReelCase{"FiveRowsOneWrap", 8, 5, 1, "wheel"},
                                           ReelCase{"FewestRowsForTwoWraps", 8, 4, 2, "key"},
                                           ReelCase{"SixRowsTwoWraps", 8, 6, 2, "gift"},
                                           ReelCase{"NoWrapRows", 5, 3, 0, "lock"},
                                           ReelCase{"MoreRowsThanSymbols", 4, 9, 1, "chest"},
                                           ReelCase{"PrizeNotAmongTheSymbols", 4, 3, 1, "ticket"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SlotReelPlanEdgeTest, TooFewSymbolsFillNothingAndEqualSymbolsStillEnd) {
    EXPECT_TRUE(SlotReelPlan::Make(First(2), "gem", 3, 1, true).Empty());
    EXPECT_TRUE(SlotReelPlan::Make({}, "gem", 3, 1, false).Empty());
    // Nothing can differ: the loss ends, marked as not mixed.
    SlotReelPlan same = SlotReelPlan::Make({"gem", "gem", "gem"}, "gem", 3, 1, false);
    // Three entries are enough even when they are equal: the minimum concerns entries, not
    // different symbols.
    ASSERT_FALSE(same.Empty());
    EXPECT_FALSE(same.mixed);
}

// Builds one machine with five symbols on a canvas and counts its reports: `ends` for the
// callback, `completes` for the signal that follows it.
class SlotMachineTest : public platform::testing::UiTest {
  protected:
    void SetUp() override {
        SetScreen(1080, 1920);
        world().BeginConstruction();
        canvas = MakeCanvas("Canvas", 0.5f);
        machine = SlotMachineView::Build(canvas->transform(), {0, 0});
        world().EndConstruction();
        machine->SlotMachineSprites = First(5);
        machine->onSlotMachineEnd = [this] { ++ends; };
        completed = machine->OnComplete().Connect([this] { ++completes; });
        Step();
    }
    // Frames until the machine completes, at most the given seconds.
    void RunToEnd(double seconds = 20) {
        // Reaching the time limit is not a failure here; the caller's checks on the counters have
        // to notice it. If `completes` is already above zero, no frame is stepped at all.
        for (double t = 0; t < seconds && completes == 0; t += tw.fixedDelta())
            Step();
    }

    platform::Canvas* canvas = nullptr;
    SlotMachineHandler* machine = nullptr;
    int ends = 0, completes = 0;
    platform::Connection completed;
};

TEST_F(SlotMachineTest, APlayStopsOnItsRowThenEndsOnceAndOpensTheLid) {
    struct PlayCase {
        bool win;
    };
    // Both outcomes run on the same machine, so the second pass also shows that a finished play
    // leaves it ready for another.
    for (PlayCase c : {PlayCase{true}, PlayCase{false}}) {
        // Without this reset the second RunToEnd would return at once and the checks would meet a
        // machine still spinning.
        ends = completes = 0;
        ASSERT_TRUE(machine->Play("gem", c.win, false));
        EXPECT_TRUE(machine->IsRunning());
        EXPECT_FALSE(machine->Play("gem", c.win, false)) << "a second play waits its turn";
        RunToEnd();
        EXPECT_EQ(ends, 1);
        EXPECT_EQ(completes, 1);
        EXPECT_FALSE(machine->IsRunning());
        auto row = machine->VisiblePayRow();
        EXPECT_EQ(row, machine->Plan().PayRow()) << "the reels stand on their stop rows";
        // Holds in both directions: three equal symbols on a win, and not three equal ones on a
        // loss.
        EXPECT_EQ(row[0] == row[1] && row[1] == row[2], c.win);
        // 100 is far above the handler's open threshold of 5, so a lid that has barely moved does
        // not pass.
        EXPECT_GT(machine->lid->transform()->localPosition().y, 100) << "the lid is up";
    }
}

TEST_F(SlotMachineTest, AHardResetAbortsTheRunningPlayAndStartsAfresh) {
    ASSERT_TRUE(machine->PlayWin("gem"));
    tw.StepSeconds(2);
    ASSERT_TRUE(machine->IsRunning());
    // Another prize and the other outcome, so what the reels show at the end can be told apart
    // from the aborted win.
    ASSERT_TRUE(machine->Play("star", false, true));
    RunToEnd();
    EXPECT_EQ(ends, 1) << "the aborted play never reports";
    // Three symbols, two wrap rows and the extra one: the new play has a reel of normal length,
    // with nothing added to the aborted one.
    EXPECT_EQ(machine->Plan().reels[0].size(), 3u + 2 + 1);
    auto row = machine->VisiblePayRow();
    EXPECT_FALSE(row[0] == row[1] && row[1] == row[2]);
}

TEST_F(SlotMachineTest, TooFewSymbolsLogAndDoNotStart) {
    machine->SlotMachineSprites = First(2);
    EXPECT_FALSE(machine->PlayWin("gem"));
    EXPECT_TRUE(tw.LogContains(
        "Slot Machine failed to start. You need at least 3 sprites in SlotMachineList."));
    EXPECT_FALSE(machine->IsRunning());
    // Nothing is expected to complete, so this simply lets two seconds pass in which a wrongly
    // started play could show itself.
    RunToEnd(2);
    EXPECT_EQ(ends, 0);
}

TEST_F(SlotMachineTest, OneMachineLivesAtATime) {
    EXPECT_EQ(SlotMachineHandler::Instance().Get(), machine);
    world().BeginConstruction();
    SlotMachineHandler* second = SlotMachineView::Build(canvas->transform(), {0, 0});
    world().EndConstruction();
    // The raw pointer must not be used once the duplicate is gone; the Ref turns empty instead,
    // and that is what the test reads after the step.
    platform::Ref<SlotMachineHandler> secondRef(second);
    Step();
    EXPECT_FALSE(secondRef);
    EXPECT_EQ(SlotMachineHandler::Instance().Get(), machine);
}

}  // namespace
}  // namespace game
