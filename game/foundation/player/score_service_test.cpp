/*
 * Checks how the score keeper's memory, stored values and signals move together. The fixture adds
 * the component to a new object and counts both signals. Some tests use the preference keys
 * directly, which pins the stored key names and number format as well as the values.
 */
#include "game/foundation/player/score_service.h"

#include <gtest/gtest.h>

#include "platform/core/objects.h"
#include "platform/storage/preferences.h"
#include "platform/testing/test_world.h"

namespace game {
namespace {

using platform::Preferences;

class ScoreServiceTest : public platform::testing::WorldTest {
  protected:
    void SetUp() override {
        score = platform::GameObject::Create("Services")->AddComponent<ScoreService>();
        score->OnScoreAdded().Connect([this] { ++added; }).BindTo(*score);
        score->OnScoreReset().Connect([this] { ++resets; }).BindTo(*score);
    }
    ScoreService* score = nullptr;
    int added = 0;
    int resets = 0;
};

TEST_F(ScoreServiceTest, AddingBelowZeroStopsAtZeroAndKeepsTheBest) {
    score->Add(3);
    score->SetBestScore(8);
    // 3 - 5 is -2, which is kept as 0, while the best stays max(0, 8) = 8. The previous score
    // becomes the 3 held before this call.
    score->Add(-5);
    EXPECT_EQ(score->CurrentScore(), 0);
    EXPECT_EQ(score->PreviousScore(), 3);
    EXPECT_EQ(score->FinalScore(), 0);
    EXPECT_EQ(score->BestScore(), 8);
    EXPECT_EQ(added, 2);
}

TEST_F(ScoreServiceTest, AddingPastTheBestRaisesItAtOnceAsPlainDigits) {
    Preferences::SetString("Kesto.ScoreService.BestScore", "4");
    score->Add(10);
    EXPECT_EQ(score->FinalScore(), 10);
    EXPECT_EQ(score->BestScore(), 10);
    // The comparison is strict and Add has already raised the best to the final score, so 10 > 10
    // is false.
    EXPECT_FALSE(score->HasNewBestScore());
    EXPECT_EQ(Preferences::GetString("Kesto.ScoreService.FinalScore"), "10");
    EXPECT_EQ(Preferences::GetString("Kesto.ScoreService.BestScore"), "10");
}

TEST_F(ScoreServiceTest, ResetClearsTheStoredBestToo) {
    score->Add(25);
    score->Reset();
    EXPECT_EQ(score->CurrentScore(), 0);
    EXPECT_EQ(score->PreviousScore(), 0);
    EXPECT_EQ(score->FinalScore(), 0);
    EXPECT_EQ(score->BestScore(), 0);
    EXPECT_EQ(resets, 1);
}

TEST_F(ScoreServiceTest, ANegativeCurrentScoreStoresZeroAndTouchesNothingStored) {
    // The setter changes only the member in memory; the missing keys below prove that no
    // preference was written.
    score->SetCurrentScore(-1);
    EXPECT_EQ(score->CurrentScore(), 0);
    EXPECT_FALSE(Preferences::HasKey("Kesto.ScoreService.FinalScore"));
    EXPECT_FALSE(Preferences::HasKey("Kesto.ScoreService.BestScore"));
}

TEST_F(ScoreServiceTest, StoredTextReadsInTheInvariantFormAndBadTextFallsBack) {
    EXPECT_EQ(score->BestScore(), 0) << "missing key";
    // "12,5" fails because parsing stops at the comma, and "nan" because only finite numbers are
    // accepted.
    for (auto [text, expected] :
         {std::pair{"12", 12.0}, std::pair{"12.5", 12.5}, std::pair{"1e3", 1000.0},
          std::pair{"12,5", 0.0}, std::pair{"", 0.0}, std::pair{"nan", 0.0}}) {
        SCOPED_TRACE(text);
        Preferences::SetString("Kesto.ScoreService.BestScore", text);
        EXPECT_EQ(score->BestScore(), expected);
    }
    // A value with a fraction skips the whole-number form that gave "10" above.
    score->SetFinalScore(0.25);
    EXPECT_EQ(Preferences::GetString("Kesto.ScoreService.FinalScore"), "0.25");
}

}  // namespace
}  // namespace game
