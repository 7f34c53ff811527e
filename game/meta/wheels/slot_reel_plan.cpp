#include "game/meta/wheels/slot_reel_plan.h"

#include <algorithm>
#include <utility>

#include "platform/core/random.h"

namespace game {
namespace {

constexpr int kRandomLossAttempts = 32;

void Shuffle(std::vector<std::string>& items) {
    const int n = static_cast<int>(items.size());
    for (int i = 0; i + 1 < n; ++i)
        std::swap(items[static_cast<std::size_t>(i)],
                  items[static_cast<std::size_t>(platform::Random::Range(i, n))]);
}

bool AllEqual(const std::array<std::string, SlotReelPlan::kReelCount>& row) {
    return row[0] == row[1] && row[1] == row[2];
}

// The first mixed choice of stop rows with every row in first..last; false when none.
bool SearchMixed(SlotReelPlan& plan, int first, int last) {
    for (int a = first; a <= last; ++a)
        for (int b = first; b <= last; ++b)
            for (int c = first; c <= last; ++c) {
                plan.stopRows = {a, b, c};
                if (!AllEqual(plan.PayRow()))
                    return true;
            }
    return false;
}

}  // namespace

std::array<std::string, SlotReelPlan::kReelCount> SlotReelPlan::PayRow() const {
    std::array<std::string, kReelCount> row;
    for (int i = 0; i < kReelCount; ++i) {
        const auto& reel = reels[static_cast<std::size_t>(i)];
        const int r = stopRows[static_cast<std::size_t>(i)];
        if (r >= 0 && r < static_cast<int>(reel.size()))
            row[static_cast<std::size_t>(i)] = reel[static_cast<std::size_t>(r)];
    }
    return row;
}

bool SlotReelPlan::IsWinningRow() const {
    return !Empty() && AllEqual(PayRow());
}

int SlotReelPlan::FarthestStop() const {
    return *std::max_element(stopRows.begin(), stopRows.end());
}

SlotReelPlan SlotReelPlan::Make(const std::vector<std::string>& symbols, const std::string& prize,
                                int elementCount, int shifting, bool win) {
    SlotReelPlan plan;
    const int n = static_cast<int>(symbols.size());
    elementCount = std::clamp(elementCount, 0, n);
    shifting = std::max(shifting, 0);
    if (elementCount < shifting + 2)
        return plan;

    // The reels' own symbols: a run of the others, the same set on every reel.
    std::vector<std::string> others = symbols;
    if (auto it = std::find(others.begin(), others.end(), prize); it != others.end())
        others.erase(it);
    const int remaining = static_cast<int>(others.size());
    const int start = platform::Random::Range(0, std::max(remaining - elementCount + 1, 1));
    std::vector<std::string> run(others.begin() + start,
                                 others.begin() + std::min(start + elementCount - 1, remaining));
    std::vector<std::string> order = run;
    for (auto& reel : plan.reels) {
        Shuffle(order);
        reel = order;
    }

    // The prize on each reel at a row inside its first and last.
    for (int i = 0; i < kReelCount; ++i) {
        auto& reel = plan.reels[static_cast<std::size_t>(i)];
        const int at =
            std::min(platform::Random::Range(1, elementCount - 1), static_cast<int>(reel.size()));
        reel.insert(reel.begin() + at, prize);
        plan.stopRows[static_cast<std::size_t>(i)] = at;
    }

    // Wrap rows: the last ones in front, the first ones behind, so a full turn ends on
    // copies of where it began.
    for (int i = 0; i < kReelCount; ++i) {
        auto& reel = plan.reels[static_cast<std::size_t>(i)];
        const int size = static_cast<int>(reel.size());
        std::vector<std::string> wrapped(reel.end() - std::min(shifting, size), reel.end());
        wrapped.insert(wrapped.end(), reel.begin(), reel.end());
        for (int k = 0; k <= shifting; ++k)
            wrapped.push_back(reel[static_cast<std::size_t>(k % size)]);
        reel = std::move(wrapped);
        plan.stopRows[static_cast<std::size_t>(i)] += shifting;
    }

    if (!win)
        PickLosingRows(plan, elementCount, shifting);
    return plan;
}

void SlotReelPlan::PickLosingRows(SlotReelPlan& plan, int elementCount, int shifting) {
    // The design's rows keep a real symbol above and below the pay line.
    const int first = shifting + 1, last = elementCount - shifting;
    if (first <= last) {
        for (int attempt = 0; attempt < kRandomLossAttempts; ++attempt) {
            for (int& row : plan.stopRows)
                row = platform::Random::Range(first, last + 1);
            if (!AllEqual(plan.PayRow()))
                return;
        }
        if (SearchMixed(plan, first, last))
            return;
    }
    // Too few rows for the design's range to differ: any row of a reel's own symbols.
    if (SearchMixed(plan, shifting, shifting + elementCount - 1))
        return;
    plan.mixed = false;
    plan.stopRows.fill(shifting + 1 < shifting + elementCount ? shifting + 1 : shifting);
}

}  // namespace game
