// What the three slot reels hold and where each stops: the symbols of each reel with its
// wrap rows, and the stop row of each, so that the pay row shows three prize symbols for
// a win and a mixed row for a loss. Draws on the shared random generator.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace game {

struct SlotReelPlan {
    static constexpr int kReelCount = 3;

    // Each reel's symbols, top to bottom: `shifting` wrap rows, the reel's own
    // `elementCount` symbols, then `shifting` + 1 wrap rows.
    std::array<std::vector<std::string>, kReelCount> reels;
    // The row of each reel that stops on the pay line.
    std::array<int, kReelCount> stopRows{};
    // False when no row of the reels differs (every symbol the same): a loss then shows
    // equal symbols, as nothing else can be shown.
    bool mixed = true;

    // The symbols on the pay line.
    std::array<std::string, kReelCount> PayRow() const;
    bool IsWinningRow() const;
    int FarthestStop() const;

    // elementCount symbols per reel (at least shifting + 2, at most the symbol count);
    // an empty plan when the symbols cannot fill the reels.
    static SlotReelPlan Make(const std::vector<std::string>& symbols, const std::string& prize,
                             int elementCount, int shifting, bool win);
    // The stop rows of a loss: anywhere the design allows whose pay row is mixed, tried at
    // random a bounded number of times, then searched; wider when the design's rows
    // cannot differ.
    static void PickLosingRows(SlotReelPlan& plan, int elementCount, int shifting);

    bool Empty() const { return reels[0].empty(); }
};

}  // namespace game
