// The meta screens' helpers: rival names and flags, a leaderboard row, the score-skin
// bar, the shine sweep and the trigger reset.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/meta/meta_ui/flag_image.h"
#include "game/meta/meta_ui/leaderboard_element_handler.h"
#include "game/meta/meta_ui/name_manager.h"
#include "game/meta/meta_ui/shine_effect.h"
#include "game/meta/meta_ui/skin_score_group_handler.h"
#include "game/meta/meta_ui/start_trigger_fix.h"
#include "game/meta/unlockables/unlockables_test_fixture.h"
#include "platform/core/objects.h"
#include "platform/core/random.h"
#include "platform/render/material.h"
#include "platform/tween/tweens.h"
#include "platform/ui/animator.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_test_fixture.h"

namespace game {
namespace {

using platform::Color32;

// One stacked band and no emblem, so a test can identify a flag by bands.at(0) alone.
FlagLook Flag(Color32 c) {
    return FlagLook{{c}, false, "", {255, 255, 255}};
}

class NameManagerTest : public platform::testing::UiTest {
  protected:
    // The lists are assigned before the construction bracket closes, so the manager starts up with
    // them. Tests then mostly use NameManager's static functions, which answer from the manager
    // made last.
    NameManager* Make(std::vector<Country> countries, Country rest) {
        world().BeginConstruction();
        auto* m = platform::GameObject::Create("Names")->AddComponent<NameManager>();
        m->countries = std::move(countries);
        m->restOfWorld = std::move(rest);
        world().EndConstruction();
        return m;
    }
};

TEST_F(NameManagerTest, EachCasingFollowsTheDrawOfTheSeededGenerator) {
    std::set<std::string> forms;
    for (int seed = 0; seed < 300; ++seed) {
        // Seeding twice with the same value lets the test see the draw first and then have
        // RandomizeCases() receive the same one. This holds only while that function decides the
        // casing with its first draw.
        platform::Random::InitState(seed);
        const float r = platform::Random::value();
        platform::Random::InitState(seed);
        // The input has irregular casing so that "unchanged" differs from upper, lower and
        // alternating; otherwise two outcomes would look alike.
        const std::string got = NameManager::RandomizeCases("PlaYer");
        // A draw of 0.45 gives "PLAYER" and 0.95 gives "pLaYeR". The first three casings take
        // about 30% each and the alternating one the last 10%, so 300 seeds leave ample room for
        // all four.
        const std::string want = r <= 0.3f   ? "PlaYer"
                                 : r <= 0.6f ? "PLAYER"
                                 : r <= 0.9f ? "player"
                                             : "pLaYeR";
        ASSERT_EQ(got, want) << "seed " << seed << ", draw " << r;
        forms.insert(got);
    }
    EXPECT_EQ(forms.size(), 4u) << "every casing shows up";
    // Alternation starts in lower case and goes by position, whatever the letter count.
    EXPECT_EQ(NameManager::AlternateCases("player"), "pLaYeR");
    EXPECT_EQ(NameManager::AlternateCases("abc"), "aBc");
}

TEST_F(NameManagerTest, FlagsFallBackToTheRestOfTheWorld) {
    struct Case {
        const char* code;
        Color32 expected;
    };
    // Each entry has its own colour, so the returned band tells which one answered.
    Make({Country{"TR", "Turkey", Flag({200, 0, 0}), {Usernames{{"ali"}}}},
          Country{"SE", "Sweden", Flag({0, 0, 200}), {Usernames{{"ola"}}}}},
         Country{"WW", "World", Flag({0, 200, 0}), {Usernames{{"sam"}}}});
    // The lookup is exact: "tr" doesn't match "TR" and falls back just like an unknown or empty
    // code.
    const Case cases[] = {{"TR", {200, 0, 0}},
                          {"SE", {0, 0, 200}},
                          {"XX", {0, 200, 0}},
                          {"tr", {0, 200, 0}},
                          {"", {0, 200, 0}}};
    for (const Case& c : cases)
        EXPECT_EQ(NameManager::GetFlagByCountryCode(c.code).bands.at(0), c.expected) << c.code;
}

TEST_F(NameManagerTest, ACountryWithoutNamesBorrowsTheRestOfTheWorldsAndEveryPickHasAName) {
    // Neither list offers a usable name: one is empty and the other holds only an empty string.
    // Country::HasNames() would accept the second, so this case covers a stricter check than that
    // one. The error is expected as soon as construction ends, without a frame in between.
    Make({Country{"TR", "Turkey", Flag({200, 0, 0}), {Usernames{{}}, Usernames{{""}}}}},
         Country{"WW", "World", Flag({0, 200, 0}), {Usernames{{"sam"}}}});
    EXPECT_TRUE(tw.LogContains("\"TR\" has no names", platform::LogLevel::Error));
    // Repeated because the pick and its casing are random. The code and flag stay those of "TR"
    // while the name comes from the rest of the world.
    for (int i = 0; i < 20; ++i) {
        ActorData actor = NameManager::GetActorData();
        EXPECT_EQ(actor.CountryCode, "TR");
        EXPECT_EQ(actor.CountryFlag.bands.at(0), Color32(200, 0, 0));
        std::string lower = actor.ActorName;
        // The casing is random, so the name is compared in lower case. The cast to unsigned char
        // is needed because std::tolower is undefined for negative values other than EOF.
        for (char& ch : lower)
            ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        EXPECT_EQ(lower, "sam");
    }
}

TEST_F(NameManagerTest, TheInstanceIsTheLastOneCreatedAndClearedWhenItGoes) {
    NameManager* first = Make(NameManager::AuthoredCountries(), NameManager::AuthoredRestOfWorld());
    NameManager* second = Make({}, NameManager::AuthoredRestOfWorld());
    EXPECT_EQ(NameManager::Instance(), second);
    // The first manager still exists at this point, yet the instance becomes null instead of going
    // back to it. The frame after Destroy() lets the removal take effect.
    platform::Destroy(second->gameObject());
    Step();
    EXPECT_EQ(NameManager::Instance(), nullptr) << "no stale manager after it is gone";
    // With no manager the static functions still answer: a fallback name and an empty flag.
    ActorData none = NameManager::GetActorData();
    EXPECT_EQ(none.ActorName, NameManager::kFallbackName);
    EXPECT_TRUE(NameManager::GetFlagByCountryCode("TR").IsEmpty());
    (void)first;
}

TEST_F(NameManagerTest, TheAuthoredCountriesAllHaveCodesFlagsAndNames) {
    std::set<std::string> codes;
    for (const Country& c : NameManager::AuthoredCountries()) {
        // insert() reports false for a code already in the set, which makes this the check for
        // duplicates.
        EXPECT_TRUE(codes.insert(c.Code).second) << c.Code;
        EXPECT_FALSE(c.Flag.IsEmpty()) << c.Code;
        EXPECT_TRUE(c.HasNames()) << c.Code;
    }
    EXPECT_TRUE(NameManager::AuthoredRestOfWorld().HasNames());
}

class LeaderboardRowTest : public platform::testing::UiTest {};

TEST_F(LeaderboardRowTest, ARowShowsItsRankNameAndScoreAndKeepsItsFlagWhenNoneIsGiven) {
    platform::Canvas* canvas = MakeCanvas();
    world().BeginConstruction();
    auto* go = platform::GameObject::Create("Row", canvas->transform());
    auto* row = go->AddComponent<LeaderboardElementHandler>();
    auto text = [&](const char* name) {
        auto* t =
            platform::GameObject::Create(name, go->transform())->AddComponent<platform::Text>();
        return platform::Ref<platform::Text>(t);
    };
    row->rankText = text("Rank");
    row->nameText = text("Name");
    row->scoreText = text("Score");
    auto* flagObject = platform::GameObject::Create("Flag", go->transform());
    // FlagImage::Show() divides this rectangle into bands, so it needs a size before the first
    // AssignData().
    platform::RectTransform::Of(flagObject)->SetSizeDelta({60, 40});
    row->flag = flagObject->AddComponent<FlagImage>();
    world().EndConstruction();

    struct Case {
        int rank;
        const char* name;
        FlagLook flag;
        int score;
        const char* rankShown;
        const char* scoreShown;
        Color32 flagShown;
    };
    // The cases share one row and depend on their order: the second gives no flag and must still
    // show the red one set by the first. Scores of -1 and 0 mark the boundary, since -1 leaves the
    // label blank and 0 is printed.
    const Case cases[] = {
        {1204, "ali", Flag({200, 0, 0}), -1, "1204", "", {200, 0, 0}},
        {17, "You", {}, 5230, "17", "5230", {200, 0, 0}},  // no flag given: kept
        {3, "ola", Flag({0, 0, 200}), 0, "3", "0", {0, 0, 200}},
    };
    for (const Case& c : cases) {
        row->AssignData(c.rank, c.name, c.flag, c.score);
        EXPECT_EQ(row->rankText->text(), c.rankShown);
        EXPECT_EQ(row->nameText->text(), c.name);
        EXPECT_EQ(row->scoreText->text(), c.scoreShown);
        EXPECT_EQ(row->flag->Shown().bands.at(0), c.flagShown);
    }
    // The last case left rank 3, so a change of -2 gives 1, in both the stored value and the
    // label.
    row->IncreaseRank(-2);
    EXPECT_EQ(row->Rank(), 1);
    EXPECT_EQ(row->rankText->text(), "1");
}

class ScoreBarTest : public testing::UnlockablesTest {
  protected:
    // The bar gets its place and fill image inside the construction bracket, and one frame runs
    // before it is returned. Scores and unlocks that should affect its first state must therefore
    // be set before this call.
    SkinScoreGroupHandler* Bar(bool onShop) {
        world().BeginConstruction();
        auto* go = platform::GameObject::Create("ScoreBar");
        auto* fill =
            platform::GameObject::Create("Fill", go->transform())->AddComponent<platform::Image>();
        auto* bar = go->AddComponent<SkinScoreGroupHandler>();
        bar->isOnShopPopup = onShop;
        bar->fillBar = fill;
        world().EndConstruction();
        Step();
        return bar;
    }
};

TEST_F(ScoreBarTest, TheBarFillsWithTheScoreSinceTheLastClaimAndHidesWithoutAScorePerSkin) {
    struct Case {
        const char* name;
        int total, claimed, perSkin;
        bool onShop;
        bool shown;
        float fill;
    };
    // The fill is (total - claimed) / perSkin, held to at most 1: (1500 - 1000) / 2000 = 0.25,
    // while (5000 - 1000) / 2000 = 2 shows as 1. A zero or negative perSkin can't give a share, so
    // the bar is expected hidden with a full image.
    const Case cases[] = {
        {"a quarter", 1500, 1000, 2000, false, true, 0.25f},
        {"nothing yet", 1000, 1000, 2000, true, true, 0},
        {"past the next skin", 5000, 1000, 2000, false, true, 1},
        {"no score per skin", 1500, 1000, 0, false, false, 1},
        {"a negative score per skin", 1500, 1000, -5, true, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        configs->scoreToUnlockSkin = c.perSkin;
        data->SetTotalScore(c.total);
        data->SetLastClaimedScore(c.claimed);
        SkinScoreGroupHandler* bar = Bar(c.onShop);
        EXPECT_EQ(bar->gameObject()->activeSelf(), c.shown);
        EXPECT_NEAR(bar->fillBar->fillAmount(), c.fill, 1e-4);
        // Each case builds its own bar, because the state under test is the one set at start-up;
        // the frame removes the old bar before the next case.
        platform::Destroy(bar->gameObject());
        Step();
    }
}

TEST_F(ScoreBarTest, FillTweensToTheProgressAndClearEmptiesOrFillsByWhatIsLeft) {
    data->SetTotalScore(1500);
    data->SetLastClaimedScore(1000);
    SkinScoreGroupHandler* bar = Bar(false);
    // The bar starts at 0.25, and 2000 points move its target to (2000 - 1000) / 2000 = 0.5. It
    // doesn't follow the data by itself: Fill() starts the tween.
    data->SetTotalScore(2000);
    bar->Fill();
    tw.StepSeconds(0.1);
    // After 0.1 s the value must lie strictly between start and target, which proves a tween and
    // not a jump. By 0.5 s it must have arrived.
    const float midway = bar->fillBar->fillAmount();
    EXPECT_GT(midway, 0.25f);
    EXPECT_LT(midway, 0.5f);
    tw.StepSeconds(0.4);
    EXPECT_NEAR(bar->fillBar->fillAmount(), 0.5f, 1e-4);
    bar->Clear();
    EXPECT_EQ(bar->fillBar->fillAmount(), 0) << "score skins are left";
    // Unlocking both score skins changes what the same Clear() call does: with nothing left to
    // earn, the bar goes full instead of empty.
    service->Unlock(Record("s1"), false);
    service->Unlock(Record("s2"), false);
    bar->Clear();
    EXPECT_EQ(bar->fillBar->fillAmount(), 1) << "none left: full";
}

TEST_F(ScoreBarTest, OnTheShopTheBarHidesOnceNoScoreSkinIsLeftAndOnTheLevelEndItStaysFull) {
    service->Unlock(Record("s1"), false);
    service->Unlock(Record("s2"), false);
    data->SetTotalScore(1500);
    // Both bars start from the same data, with both score skins unlocked, so the place flag alone
    // explains why one hides and the other stays.
    SkinScoreGroupHandler* shop = Bar(true);
    SkinScoreGroupHandler* levelEnd = Bar(false);
    EXPECT_FALSE(shop->gameObject()->activeSelf());
    EXPECT_TRUE(levelEnd->gameObject()->activeSelf());
    EXPECT_EQ(levelEnd->fillBar->fillAmount(), 1);
}

class ShineTest : public platform::testing::UiTest {
  protected:
    // Hands the image back through the reference parameter, so that a test can check its material
    // after the effect is gone. With a duration of 1, the shine location equals the seconds since
    // the sweep began.
    ShineEffect* Shine(platform::Image*& image, std::shared_ptr<platform::Material> shared) {
        world().BeginConstruction();
        auto* go = platform::GameObject::Create("Shiny", canvas->transform());
        image = go->AddComponent<platform::Image>();
        image->SetSharedMaterial(std::move(shared));
        auto* shine = go->AddComponent<ShineEffect>();
        shine->duration = 1;
        world().EndConstruction();
        return shine;
    }
    platform::Canvas* canvas = MakeCanvas();
};

TEST_F(ShineTest, EnablingTwiceKeepsOneSweepAndOneCopyAndSharingImagesShineApart) {
    auto shared = std::make_shared<platform::Material>("Shared", platform::ShaderKind::Shine);
    platform::Image* a = nullptr;
    platform::Image* b = nullptr;
    ShineEffect* shineA = Shine(a, shared);
    ShineEffect* shineB = Shine(b, shared);
    // Puts both sweeps at about 0.5, so that a restart of one can later be told from the other.
    tw.StepSeconds(0.5);
    const platform::Material* copyA = shineA->ShineMaterial();
    ASSERT_TRUE(copyA);
    EXPECT_NE(copyA, shared.get());
    EXPECT_NE(copyA, shineB->ShineMaterial());

    // Counted before the toggling and compared after it, so a sweep left running by
    // SetEnabled(false) would show as a higher number.
    const int sweeps = platform::Tweens::ActiveCount();
    EXPECT_EQ(sweeps, 2);
    shineA->SetEnabled(false);
    shineA->SetEnabled(true);
    shineA->SetEnabled(false);
    shineA->SetEnabled(true);
    EXPECT_EQ(shineA->ShineMaterial(), copyA) << "one copy for the component's life";
    EXPECT_EQ(platform::Tweens::ActiveCount(), sweeps) << "one sweep each";
    EXPECT_TRUE(shineA->IsShining());
    tw.StepSeconds(0.25);
    // Enabling again restarted the first sweep from 0, so 0.25 s later it stands at 0.25, while
    // the untouched one has gone from 0.5 to 0.75. Different values also show that the two images
    // don't write to one material.
    EXPECT_NEAR(copyA->GetFloat("_ShineLocation"), 0.25f, 0.05f);
    EXPECT_NEAR(shineB->ShineMaterial()->GetFloat("_ShineLocation"), 0.75f, 0.05f);
    EXPECT_EQ(shared->GetFloat("_ShineLocation"), 0) << "the shared original is untouched";

    tw.StepSeconds(0.9);  // past the end of a sweep: it starts again
    // 0.25 + 0.9 = 1.15, which wraps to about 0.15; a sweep that stopped at its end would read 1.
    EXPECT_LT(copyA->GetFloat("_ShineLocation"), 0.3f);
    // Destroys the component alone, not its object, so the image survives and can be seen to hold
    // the shared material again.
    platform::Destroy(shineA);
    Step();
    EXPECT_EQ(a->sharedMaterial(), shared) << "the copy goes with the component";
}

TEST(StartTriggerFixTest, LeavingTheStateClearsTheStartTrigger) {
    platform::testing::TestWorld tw;
    tw.world().BeginConstruction();
    auto* animator = platform::GameObject::Create("Anim")->AddComponent<platform::Animator>();
    animator->AddParameter(StartTriggerFix::kTrigger, platform::Animator::ParameterType::Trigger);
    animator->AddState({"Idle", 1, true, {}});
    animator->AddState({"Pop", 1, false, {}});
    animator->AddBehaviour("Pop", std::make_shared<StartTriggerFix>());
    tw.world().EndConstruction();
    tw.Step();
    animator->Play("Pop");
    // The trigger is set while "Pop" is playing and no transition consumes it, so it would stay
    // set. Playing "Idle" leaves "Pop", whose behaviour clears it. No frame runs before the check,
    // so the clearing has to happen within Play().
    animator->SetTrigger(StartTriggerFix::kTrigger);
    animator->Play("Idle");
    EXPECT_FALSE(animator->GetTrigger(StartTriggerFix::kTrigger));
}

}  // namespace
}  // namespace game
