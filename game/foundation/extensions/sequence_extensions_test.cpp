/*
 * Checks the collection helpers through their results and through the state of the shared
 * generator. Draw counts are measured by replaying the generator from a saved state until it
 * reaches the state an operation left behind. The fixture reseeds before each of its tests, so
 * pinned values and statistical tolerances come out the same in repeated runs; the plain TEST
 * cases either use no randomness or seed for themselves. Expected zeros and empty strings usually
 * stand for the element type's default, which the helpers return when there is nothing to pick.
 */
#include "game/foundation/extensions/sequence_extensions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/core/random.h"

namespace game {
namespace {

using platform::Random;

// How many values the shared generator gave out between two of its states.
int DrawsBetween(Random::State before, Random::State after) {
    // The replay moves the same shared generator it measures, so the current state is saved here
    // and put back before returning.
    Random::State keep = Random::state();
    Random::SetState(before);
    int n = 0;
    // States are compared, not values, so the count is right only if a draw of any kind advances
    // the state as one NextUInt does. The cap ends the search when the second state is never
    // reached; the result is then 100000, which matches no expected count.
    for (; n < 100000 && !(Random::state() == after); ++n)
        Random::NextUInt();
    Random::SetState(keep);
    return n;
}

int DrawsOf(const std::function<void()>& action) {
    // Both states are captured before DrawsBetween starts its replay, and the generator is left
    // where the action left it.
    Random::State before = Random::state();
    action();
    return DrawsBetween(before, Random::state());
}

class SequenceExtensionsTest : public ::testing::Test {
  protected:
    // A fixed seed keeps the frequency checks from failing now and then by chance.
    void SetUp() override { Random::InitState(20240601); }
    std::vector<int> five{10, 20, 30, 40, 50};
    std::vector<int> empty;
};

TEST_F(SequenceExtensionsTest, EachOperationMakesItsContractedNumberOfDraws) {
    // Since each pick is rejected, only the trial limit ends GetRandomDistinct: 50 draws by
    // default, 3 when 3 is passed.
    std::vector<int> selected = five;  // every element already chosen
    // The weights sum to 0, which still leaves one possible outcome, r = 0, and that costs a draw.
    // An empty weight list costs none.
    std::vector<int> zeroWeights{0, 0, 0};
    struct Case {
        const char* name;
        std::function<void()> action;
        int draws;
    };
    // The actions capture the locals by reference and run in the loop below, so those locals must
    // outlive the table.
    std::vector<Case> cases = {
        {"GetRandom", [&] { SequenceExtensions::GetRandom(five); }, 1},
        {"GetRandom empty", [&] { SequenceExtensions::GetRandom(empty); }, 0},
        {"GetRandom none accepted",
         [&] { SequenceExtensions::GetRandom(five, [](int v) { return v > 100; }); }, 0},
        {"GetRandomDistinct all selected",
         [&] { SequenceExtensions::GetRandomDistinct(five, selected); }, 50},
        {"GetRandomDistinct 3 trials",
         [&] { SequenceExtensions::GetRandomDistinct(five, selected, 3); }, 3},
        {"GetRandomDistinct 0 trials",
         [&] { SequenceExtensions::GetRandomDistinct(five, selected, 0); }, 0},
        {"GetRandomDistinct none selected",
         [&] { SequenceExtensions::GetRandomDistinct(five, empty); }, 1},
        {"GetRandomIndex",
         [&] { SequenceExtensions::GetRandomIndex(five, [](int v) { return v > 20; }); }, 1},
        {"GetPriorityRandomIndex", [&] { SequenceExtensions::GetPriorityRandomIndex(five); }, 1},
        {"GetPriorityRandomIndex zeros",
         [&] { SequenceExtensions::GetPriorityRandomIndex(zeroWeights); }, 1},
        {"GetPriorityRandomIndex empty", [&] { SequenceExtensions::GetPriorityRandomIndex(empty); },
         0},
        {"GetRandomPriority",
         [&] { SequenceExtensions::GetRandomPriority(five, [](int v) { return v; }); }, 1},
        {"RemoveRandom",
         [&] {
             // RemoveRandom erases from its argument; the copy keeps five whole for the cases that
             // follow.
             auto copy = five;
             SequenceExtensions::RemoveRandom(copy);
         },
         1},
        {"Shuffle five",
         [&] {
             auto copy = five;
             SequenceExtensions::Shuffle(copy);
         },
         4},
        {"Shuffle two",
         [&] {
             // Shuffle draws for n = 2 and stops at n = 1, so two elements take one draw.
             std::vector<int> two{1, 2};
             SequenceExtensions::Shuffle(two);
         },
         1},
        {"Shuffle one",
         [&] {
             std::vector<int> one{1};
             SequenceExtensions::Shuffle(one);
         },
         0},
        {"Shuffle empty", [&] { SequenceExtensions::Shuffle(empty); }, 0},
        {"RandomFloatSequence", [&] { SequenceExtensions::RandomFloatSequence(7, 0.0f, 1.0f); }, 7},
        {"RandomIntSequence", [&] { SequenceExtensions::RandomIntSequence(6, 0, 10); }, 6},
        {"RandomIntSequence negative length",
         [&] { SequenceExtensions::RandomIntSequence(-3, 0, 10); }, 0},
    };
    // The order of the cases does not affect the counts, because DrawsOf measures from whatever
    // state the previous case left.
    for (const auto& c : cases)
        EXPECT_EQ(DrawsOf(c.action), c.draws) << c.name;
}

TEST_F(SequenceExtensionsTest, SeededPicksAreRepeatableAndPinned) {
    // Seeded callers (the level order) depend on these exact results.
    auto run = [&] {
        // Seeding inside the lambda gives both runs the same start. The three operations then
        // share one stream, so an extra draw in Shuffle would also shift the pick and the weighted
        // index.
        Random::InitState(7);
        std::vector<int> order{0, 1, 2, 3, 4, 5, 6, 7};
        SequenceExtensions::Shuffle(order);
        int pick = SequenceExtensions::GetRandom(five);
        int weighted = SequenceExtensions::GetPriorityRandomIndex(std::vector<int>{1, 2, 3});
        return std::make_tuple(order, pick, weighted);
    };
    auto first = run();
    EXPECT_EQ(first, run());
    // Comparing two runs shows only repeatability; these literals also catch a change that alters
    // both runs alike, such as shuffling from the front.
    EXPECT_EQ(std::get<0>(first), (std::vector<int>{7, 3, 1, 0, 6, 5, 4, 2}));
    EXPECT_EQ(std::get<1>(first), 20);
    // Weights 1, 2, 3 have running sums 1, 3, 6, so index 2 means r was 4, 5 or 6.
    EXPECT_EQ(std::get<2>(first), 2);

    // The picks are the draws made by hand in the same order.
    Random::InitState(7);
    std::vector<int> byHand{0, 1, 2, 3, 4, 5, 6, 7};
    // Seven draws, with bounds 8 down to 2, mirror Shuffle. The generator then stands where
    // GetRandom began, so the next Range(0, 5) must give the same element of five.
    for (int n = 8; n > 1; --n)
        std::swap(byHand[Random::Range(0, n)], byHand[n - 1]);
    EXPECT_EQ(byHand, std::get<0>(first));
    EXPECT_EQ(five[Random::Range(0, 5)], std::get<1>(first));
}

TEST_F(SequenceExtensionsTest, ShuffleKeepsTheElementsAndReachesEveryOrderEvenly) {
    std::map<std::vector<int>, int> seen;
    // Three elements have 3! = 6 orders, so 6000 runs should give about 1000 of each. The standard
    // deviation is about 29, which makes the tolerance of 150 roughly five deviations.
    const int runs = 6000;
    for (int i = 0; i < runs; ++i) {
        std::vector<int> v{1, 2, 3};
        SequenceExtensions::Shuffle(v);
        ++seen[v];
    }
    ASSERT_EQ(seen.size(), 6u);
    for (const auto& [order, count] : seen) {
        EXPECT_TRUE(
            std::is_permutation(order.begin(), order.end(), std::vector<int>{1, 2, 3}.begin()));
        EXPECT_NEAR(count, runs / 6, 150);
    }
}

TEST_F(SequenceExtensionsTest, WeightedIndexFollowsTheWeightsPlusOneOutcome) {
    struct Case {
        std::vector<int> weights;
        std::vector<double> chances;  // per index
    };
    // For {3, 0, 6}, r is one of the ten integers 0..9 and the running sums are 3, 3, 9. Values
    // 0..3 give index 0, 4..9 give index 2, and index 1 never wins because index 0 reaches the
    // same sum first. For {0, 5}, only r = 0 picks the zero weight, hence 1 in 6.
    std::vector<Case> cases = {
        {{0, 5}, {1.0 / 6, 5.0 / 6}},
        {{0, 0}, {1.0, 0.0}},
        {{3, 0, 6}, {4.0 / 10, 0.0, 6.0 / 10}},
        {{1}, {1.0}},
    };
    const int draws = 30000;
    for (const auto& c : cases) {
        std::vector<int> counts(c.weights.size(), 0);
        for (int i = 0; i < draws; ++i) {
            int index = SequenceExtensions::GetPriorityRandomIndex(c.weights);
            // This must stop the test before the subscript: -1 cast to size_t would index far
            // outside counts.
            ASSERT_GE(index, 0);
            ++counts[static_cast<std::size_t>(index)];
        }
        for (std::size_t i = 0; i < counts.size(); ++i)
            EXPECT_NEAR(counts[i] / static_cast<double>(draws), c.chances[i], 0.015)
                << "weights case " << c.weights.size() << " index " << i;
    }
    EXPECT_EQ(SequenceExtensions::GetPriorityRandomIndex(empty), -1);
    // Only negative weights can leave every running sum short of the draw.
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(SequenceExtensions::GetPriorityRandomIndex(std::vector<int>{-5}), -1);
}

TEST_F(SequenceExtensionsTest, PicksHonourPredicatesAndFallBackToTheDefault) {
    std::vector<std::string> names{"ann", "bob", "ann", "cid"};
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(
            SequenceExtensions::GetRandom(names, [](const std::string& s) { return s[0] == 'b'; }),
            "bob");
        // Duplicates report the first position of the value drawn.
        int index = SequenceExtensions::GetRandomIndex(
            names, [](const std::string& s) { return s == "ann"; });
        // The draw may land on position 0 or 2, but the search for an equal value finds position 0
        // first.
        EXPECT_EQ(index, 0);
        std::string priority = SequenceExtensions::GetRandomPriority(
            names, [](const std::string& s) { return s != "ann"; },
            [](const std::string& s) { return s == "cid" ? 10 : 0; });
        // The accepted names are bob with weight 0 and cid with weight 10. Bob still wins when r
        // is 0, one outcome in 11, so the check rules out only ann.
        EXPECT_NE(priority, "ann");
    }
    // Calling an empty std::function would throw std::bad_function_call, so Accepts tests it for
    // emptiness first.
    std::function<bool(const std::string&)> none;  // an empty predicate accepts everything
    EXPECT_FALSE(SequenceExtensions::GetRandom(names, none).empty());
    EXPECT_EQ(SequenceExtensions::GetRandom(std::vector<std::string>{}), "");
    EXPECT_EQ(SequenceExtensions::GetRandomIndex(names, [](const std::string&) { return false; }),
              -1);
    EXPECT_EQ(SequenceExtensions::GetRandomPriority(std::vector<int>{}, [](int) { return 1; }), 0);

    // Only 50 is left to find. All 50 trials miss with a chance of 0.8^50, about 0.000014 per
    // call, and the fixed seed makes the outcome repeatable.
    std::vector<int> selected{10, 20, 30, 40};
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(SequenceExtensions::GetRandomDistinct(five, selected), 50);
    EXPECT_EQ(SequenceExtensions::GetRandomDistinct(five, selected, 0), 0);
    EXPECT_EQ(SequenceExtensions::GetRandomDistinct(empty, selected), 0);
    // Every element selected: the last draw, itself a selected one.
    int last = SequenceExtensions::GetRandomDistinct(five, five);
    EXPECT_NE(std::find(five.begin(), five.end(), last), five.end());
}

TEST_F(SequenceExtensionsTest, RemoveRandomTakesOneElementAndRefusesAnEmptyList) {
    std::vector<int> list = five;
    int removed = SequenceExtensions::RemoveRandom(list);
    EXPECT_EQ(list.size(), 4u);
    // A count of 0 is right only because the values in five are distinct; with duplicates an equal
    // element could remain.
    EXPECT_EQ(std::count(list.begin(), list.end(), removed), 0);
    EXPECT_NE(std::find(five.begin(), five.end(), removed), five.end());

    // Catching by hand lets the message be checked as well as the type.
    try {
        SequenceExtensions::RemoveRandom(empty);
        FAIL() << "an empty list must be refused";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "Cannot remove a random item from an empty list");
    }
    EXPECT_TRUE(empty.empty());
}

TEST(SequenceNeighbours, NextAndPreviousCoverEndsLoopsAndMisses) {
    const std::vector<int> seq{1, 2, 3};
    const std::vector<int> none;
    struct Case {
        const std::vector<int>* source;
        int current;
        bool loop;
        int next, previous;
    };
    // No element is 0, so an expected 0 can only be the default. For the absent 9, GetPrevious
    // scans up to the end and stops on the last element, 3, while GetNext returns the default.
    const Case cases[] = {
        {&seq, 1, false, 2, 0},  {&seq, 1, true, 2, 3},   // first
        {&seq, 2, false, 3, 1},  {&seq, 2, true, 3, 1},   // middle
        {&seq, 3, false, 0, 2},  {&seq, 3, true, 1, 2},   // last
        {&seq, 9, false, 0, 3},  {&seq, 9, true, 0, 3},   // absent: previous is the last
        {&none, 1, false, 0, 0}, {&none, 1, true, 0, 0},  // empty
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SequenceExtensions::GetNext(*c.source, c.current, c.loop), c.next)
            << c.current << " loop " << c.loop;
        EXPECT_EQ(SequenceExtensions::GetPrevious(*c.source, c.current, c.loop), c.previous)
            << c.current << " loop " << c.loop;
    }
}

TEST(SequenceShapes, TakeLastRemoveDuplicatesAndAverage) {
    const std::vector<int> seq{1, 2, 3, 4};
    struct Case {
        int n;
        std::vector<int> expected;
    };
    // Asking for 9 of 4 elements skips none, since TakeLast compares sizes before its unsigned
    // subtraction.
    const Case cases[] = {{2, {3, 4}}, {4, {1, 2, 3, 4}}, {9, {1, 2, 3, 4}}, {0, {}}, {-1, {}}};
    for (const auto& c : cases)
        EXPECT_EQ(SequenceExtensions::TakeLast(seq, c.n), c.expected) << c.n;

    EXPECT_EQ(SequenceExtensions::RemoveDuplicates(std::vector<int>{3, 1, 3, 2, 1}),
              (std::vector<int>{3, 1, 2}));
    EXPECT_FLOAT_EQ(SequenceExtensions::Average(std::vector<int>{1, 2}), 1.5f);
    EXPECT_FLOAT_EQ(SequenceExtensions::Average(std::vector<float>{0.5f, 1.0f, 1.5f}), 1.0f);
    // The element count is tested before dividing, so an empty input gives 0 and not NaN.
    EXPECT_EQ(SequenceExtensions::Average(std::vector<int>{}), 0.0f);
}

TEST(SequenceRandomArrays, DrawsStayInTheirRanges) {
    // This test has no fixture, so it sets its own seed.
    Random::InitState(3);
    auto reals = SequenceExtensions::RandomFloatSequence(200, -2.0f, 2.0f);
    auto ints = SequenceExtensions::RandomIntSequence(200, 5, 8);
    ASSERT_EQ(reals.size(), 200u);
    ASSERT_EQ(ints.size(), 200u);
    // Real draws may equal the upper bound, while integer draws stop below it: 5, 6 or 7 here.
    for (float f : reals)
        EXPECT_TRUE(f >= -2.0f && f <= 2.0f) << f;
    for (int i : ints)
        EXPECT_TRUE(i >= 5 && i < 8) << i;
    EXPECT_TRUE(SequenceExtensions::RandomFloatSequence(0, 0, 1).empty());
}

}  // namespace
}  // namespace game
