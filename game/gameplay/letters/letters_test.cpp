// Letters and keys: the word progress and its wrap, a stored index that no longer fits, no
// words, the panel's font sizes, texts and timeline with the prize kept pending until paid,
// a letter whose target is cleaned while it flies, and a key tapped with the wallet full.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/foundation/app/developer_build.h"
#include "game/foundation/scenes/scene_view_parts.h"
#include "game/gameplay/letters/clickable_key.h"
#include "game/gameplay/letters/clickable_letter.h"
#include "game/gameplay/letters/letter_manager.h"
#include "game/gameplay/letters/letter_panel.h"
#include "game/gameplay/letters/letter_panel_view.h"
#include "game/gameplay/run/i_run_wallet.h"
#include "game/gameplay/targets/target_base.h"
#include "game/testing/run_fixture.h"
#include "platform/core/objects.h"
#include "platform/core/time.h"
#include "platform/input/input_system.h"
#include "platform/storage/preferences.h"

namespace game {
namespace {

using testing::RunFixture;
using testing::Standard;

// Runs the letter manager inside a full run and, when asked, with a real word panel. The pointers
// are filled by BuildWith, so each test calls it before anything else.
class LettersTest : public RunFixture {
  protected:
    // The words are a JSON list, and the indices are the progress kept from an earlier start.
    // Without the panel a test covers the progress alone.
    void BuildWith(const char* words, int wordIndex = 0, int letterIndex = 0,
                   bool withPanel = true) {
        Configs().wordList = words;
        UseLevel({BatchData{{Standard(0)}}}, 999);
        // Written before Build, so that the run set up there starts from this stored progress and
        // not from what an earlier test left.
        platform::Preferences::SetInt("Kesto.DataService.CollectWordIndex", wordIndex);
        platform::Preferences::SetInt("Kesto.DataService.CollectLetterIndex", letterIndex);
        Build();
        if (withPanel)
            panel = LetterPanelView::Build(scene_view::ScreenCanvas("Hud", 10)->transform());
        // The manager comes with the run, so it can be looked up only after Build; the step then
        // lets the new components start.
        letters = platform::FindObjectOfType<LetterManager>();
        Step();
    }
    double Gems() { return RunWallet::Current().Balance(IRunWallet::kGems); }
    float PanelY() { return panel->transform()->localPosition().y; }

    LetterManager* letters = nullptr;
    LetterPanel* panel = nullptr;
};

// One row of the progress table: the stored state, how many letters to collect, and the state
// expected afterwards.
struct ProgressCase {
    const char* name;
    const char* words;
    int storedWord, storedLetter;
    int collect;
    std::string wordAfter;
    int wordIndexAfter, letterIndexAfter, wordsCompleted;
};

class LetterProgressTest : public LettersTest,
                           public ::testing::WithParamInterface<ProgressCase> {};

// Checks each result twice, in the manager and in the data service, because progress that moved
// only in memory would be lost at the next start.
TEST_P(LetterProgressTest, CollectedLettersMoveThroughTheWordsAndAreKept) {
    const ProgressCase& c = GetParam();
    BuildWith(c.words, c.storedWord, c.storedLetter, false);
    // The completed-word count is compared as a difference, so the row does not depend on where
    // the count stood before.
    const int wordsBefore = data->GetTileDataCollectWordCount();
    for (int i = 0; i < c.collect; ++i)
        letters->LetterCollected();
    EXPECT_EQ(letters->GetWord(), c.wordAfter);
    EXPECT_EQ(letters->WordIndex(), c.wordIndexAfter);
    EXPECT_EQ(letters->LetterIndex(), c.letterIndexAfter);
    EXPECT_EQ(data->CollectWordIndex(), c.wordIndexAfter) << "kept for the next start";
    EXPECT_EQ(data->CollectLetterIndex(), c.letterIndexAfter);
    EXPECT_EQ(data->GetTileDataCollectWordCount() - wordsBefore, c.wordsCompleted);
}

// The word index keeps counting and is wrapped only for the lookup. In the first row the E of CDE
// completes word 1, so the index becomes 2 and 2 % 2 = 0 gives AB. In the second, 3 % 2 = 1 gives
// CDE while the stored 3 stays. In the third, letter 7 does not fit AB, so counting restarts at 0
// and one letter makes 1.
INSTANTIATE_TEST_SUITE_P(Words, LetterProgressTest,
                         ::testing::Values(ProgressCase{"LastLetterOfTheLastWordWraps",
                                                        R"(["AB","CDE"])", 1, 2, 1, "AB", 2, 0, 1},
                                           ProgressCase{"StoredWordIndexTakenModulo",
                                                        R"(["AB","CDE"])", 3, 0, 1, "CDE", 3, 1, 0},
                                           ProgressCase{"StoredLetterPastTheWordStartsItAgain",
                                                        R"(["AB","CDE"])", 0, 7, 1, "AB", 0, 1, 0},
                                           ProgressCase{"NoWordsNothingMoves", R"([])", 0, 0, 3, "",
                                                        0, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// The key is held for one step and released for the next, which must count as a single letter. The
// expectation follows the build flag, so the same test holds in both kinds of build.
TEST_F(LettersTest, TheDigitFourCollectsALetterInDeveloperBuildsOnly) {
    BuildWith(R"(["KESTO"])", 0, 0, false);
    platform::InputSystem::Current().InjectKey(platform::KeyCode::Alpha4, true);
    Step();
    platform::InputSystem::Current().InjectKey(platform::KeyCode::Alpha4, false);
    Step();
    EXPECT_EQ(letters->LetterIndex(), kIsDeveloperBuild ? 1 : 0);
}

TEST_F(LettersTest, WithoutWordsNoTargetShowsALetter) {
    // A chance of 1 and an activation level of -1 leave the empty word list as the reason that no
    // letter appears.
    Configs().letterSpawnChance = 1;
    Configs().letterActivateLevel = -1;
    BuildWith("[]");
    EXPECT_FALSE(letters->HasWords());
    Play();
    for (TargetBase* t : targets->ActiveTargets())
        EXPECT_FALSE(t->HasLetter());
}

struct FontCase {
    int letters;
    float size;
};

// The cases sit on both sides of each change: 155 up to six letters, 140 for seven and eight, 120
// from nine on. Twelve shows that the size does not shrink further.
TEST(LetterPanelFontTest, TheWordTextShrinksForLongWords) {
    for (FontCase c : {FontCase{6, 155}, FontCase{7, 140}, FontCase{8, 140}, FontCase{9, 120},
                       FontCase{12, 120}})
        EXPECT_EQ(LetterPanel::FontSize(c.letters), c.size) << c.letters << " letters";
}

// Two letters of ABCDE are already stored, so this collects the C. The word is not complete, so no
// prize may be drawn or paid.
TEST_F(LettersTest, ALetterOfAWordInProgressShowsThenLeavesWithoutGems) {
    BuildWith(R"(["ABCDE"])", 0, 2);
    const double gems = Gems();
    const float rest = PanelY();
    letters->LetterCollected();
    Step();
    // The panel opens with the state before this letter: the tag stands after AB and colours the
    // rest. The C joins the lit part only once the panel has come down, which makes the change
    // visible.
    EXPECT_EQ(panel->wordText->text(), "AB<color=#266E8A>CDE");
    EXPECT_EQ(panel->wordText->fontSize(), 155);
    tw.StepSeconds(0.72);
    EXPECT_EQ(panel->wordText->text(), "ABC<color=#266E8A>DE");
    EXPECT_NEAR(PanelY(), rest - LetterPanel::kSlide, 0.5) << "down while it shows";
    tw.StepSeconds(1.35);  // 2.07 s
    EXPECT_NEAR(PanelY(), rest - LetterPanel::kSlide, 0.5);
    tw.StepSeconds(0.5);  // 2.57 s: left at 2.2 s
    EXPECT_NEAR(PanelY(), rest, 0.5);
    EXPECT_EQ(Gems(), gems);
    EXPECT_EQ(letters->PendingPrize(), 0);
}

// Follows the completed word along its timeline, with checks just before and just after the
// moments that matter: green at 1.15 s, prize at 1.9 s, payment at 2.4 s, leaving at 3.1 s.
TEST_F(LettersTest, ACompletedWordTurnsGreenShowsAndPaysItsPrizeOnTime) {
    BuildWith(R"(["ABCDE"])", 0, 4);
    const double gems = Gems();
    const float rest = PanelY();
    letters->LetterCollected();
    // Read before any step, because the prize is drawn at the moment of collecting and is cleared
    // again once paid. The letter index has likewise already gone back to 0.
    const int prize = letters->PendingPrize();
    EXPECT_TRUE(prize == 25 || prize == 50 || prize == 75) << prize;
    EXPECT_EQ(letters->LetterIndex(), 0);
    // Takes an absolute time and steps only the remaining difference, so the checkpoints do not
    // drift as steps add up.
    auto at = [&](double seconds) { tw.StepSeconds(seconds - platform::Time::time()); };
    const double start = platform::Time::time();
    // Tells the two backgrounds apart by the green channel alone. With the panel's default colours
    // that is 146/255, about 0.57, against 206/255, about 0.81.
    auto bgGreen = [&] { return panel->bg->color().g > 0.75f; };
    at(start + 1.1);
    EXPECT_FALSE(bgGreen());
    at(start + 1.2);
    EXPECT_TRUE(bgGreen()) << "green at 1.15 s";
    // The panel is green by now, but the gift text still has the zero scale given by the template;
    // it grows later.
    EXPECT_NEAR(panel->giftText->transform()->localScale().x, 0, 1e-3);
    at(start + 2.15);
    EXPECT_NEAR(panel->giftText->transform()->localScale().x, 1, 1e-3) << "prize at 1.9 s";
    EXPECT_EQ(panel->giftText->text(), "+" + std::to_string(prize) + "<size=50%><sprite=0>");
    EXPECT_EQ(Gems(), gems) << "not paid before 2.4 s";
    at(start + 2.45);
    EXPECT_EQ(Gems(), gems + prize);
    EXPECT_EQ(letters->PendingPrize(), 0);
    at(start + 3.05);
    EXPECT_NEAR(PanelY(), rest - LetterPanel::kSlide, 0.5) << "still down before 3.1 s";
    at(start + 3.5);
    EXPECT_NEAR(PanelY(), rest, 0.5);
}

// The prize is kept in the preferences from the moment it is drawn, so losing the panel before
// payment delays the gems but does not lose them.
TEST_F(LettersTest, APrizeWhosePanelWasStoppedIsPaidAtTheNextStart) {
    BuildWith(R"(["AB"])", 0, 1);
    const double gems = Gems();
    letters->LetterCollected();
    const int prize = letters->PendingPrize();
    ASSERT_GT(prize, 0);
    // One second is well before the payment at 2.4 s, so the show is cut off with the prize still
    // pending.
    tw.StepSeconds(1);
    platform::Destroy(panel->gameObject());  // the scene reloads mid-show
    Step();
    EXPECT_EQ(Gems(), gems);
    // A fresh manager stands for the next run: when it starts, it finds the kept prize and pays it
    // without any panel.
    platform::GameObject::Create("NextRun")->AddComponent<LetterManager>();
    Step();
    EXPECT_EQ(Gems(), gems + prize) << "kept, then paid";
    // The stored prize must be cleared with the payment, or each later start would pay it again.
    EXPECT_EQ(platform::Preferences::GetInt(LetterManager::kPendingPrizeKey, 0), 0);
}

// Cleaning a target normally hides its letter, but a flying letter is detached and has to finish
// its flight first. Only then does it return to the target, hidden and at full scale, ready to be
// shown again.
TEST_F(LettersTest, ATargetCleanedWhileItsLetterFliesGetsItBackWhenItLands) {
    BuildWith(R"(["KESTO"])");
    Play();
    TargetBase* target = FirstTarget();
    target->ShowLetter('K');
    ClickableLetter* letter = target->LetterObject();
    letter->OnClickDown();
    EXPECT_TRUE(letter->IsMoving());
    EXPECT_EQ(letter->transform()->parent(), nullptr) << "off the ring while it flies";
    // The letter counts at the tap, not when it lands.
    EXPECT_EQ(letters->LetterIndex(), 1);
    target->Cleanup();
    tw.StepSeconds(0.2);
    EXPECT_TRUE(letter->IsMoving()) << "the clean-up's hide ended at once";
    // Together with the 0.2 s above this makes 0.5 s plus the hide delay, and 0.05 s to spare.
    tw.StepSeconds(0.3 + ClickableLetter::kHideDelay + 0.05);
    EXPECT_FALSE(letter->IsMoving());
    EXPECT_EQ(letter->transform()->parent(), target->transform());
    EXPECT_FALSE(letter->gameObject()->activeSelf());
    EXPECT_NEAR(letter->letterText->transform()->localScale().x, 1, 1e-3);
}

// A flying letter has no parent, so destroying the target does not take it along; with no target
// to return to, it must destroy itself.
TEST_F(LettersTest, ALetterWhoseTargetIsGoneRemovesItselfWhenItLands) {
    BuildWith(R"(["KESTO"])");
    Play();
    TargetBase* target = FirstTarget();
    target->ShowLetter('K');
    // Held as a Ref, which turns false once the object is destroyed; a plain pointer could not be
    // tested after that.
    platform::Ref<ClickableLetter> letter = target->LetterObject();
    letter->OnClickDown();
    platform::Destroy(target->gameObject());
    tw.StepSeconds(1.2);
    EXPECT_FALSE(letter) << "nothing left behind at the scene's root";
}

// A tap on the key hides it even when the wallet has no room, and the balance must not go to four.
TEST_F(LettersTest, AKeyTappedWithThreeHeldIsHiddenAndTheWalletStaysAtThree) {
    BuildWith(R"(["KESTO"])", 0, 0, false);
    Play();
    RunWallet::Current().SetBalance(IRunWallet::kKeys, 3);
    TargetBase* target = FirstTarget();
    target->ShowKey(handler);
    ClickableKey* key = target->Key();
    ASSERT_TRUE(key->IsShown());
    // Only the turn since this reading is compared, so the starting angle does not matter. Half a
    // second should give half of kSpin, which is a rate per second.
    const float turned = key->transform()->localRotation();
    tw.StepSeconds(0.5);
    EXPECT_NEAR(key->transform()->localRotation() - turned, ClickableKey::kSpin / 2, 2);
    key->OnClickDown();
    EXPECT_FALSE(key->IsShown());
    EXPECT_EQ(RunWallet::Current().Balance(IRunWallet::kKeys), 3);
}

}  // namespace
}  // namespace game
