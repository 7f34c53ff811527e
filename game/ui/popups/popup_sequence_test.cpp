// The home screen's conditional popup sequence: ranking, cap and showing order, the
// counters it keeps, its waits and its cancellation.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/foundation/save/save_service.h"
#include "game/foundation/services/kesto.h"
#include "game/ui/panels/fade_panel_extension.h"
#include "game/ui/popups/popup_condition_section.h"
#include "game/ui/popups/popup_service.h"
#include "game/ui/popups/popup_test_fixture.h"
#include "game/ui/popups/raycast_blocker_popup.h"
#include "platform/async/tasks.h"
#include "platform/core/objects.h"

namespace game {
namespace {

using testing::MarkedPopup;

// A condition whose answer the test sets; it notes every popup it is asked to set up.
class ScriptedCondition : public PopupConditionBase {
  public:
    // In the initializer list the arguments are the parameters, which hide the members of the same
    // names.
    ScriptedCondition(std::string id, std::vector<std::string>* shown)
        : id(std::move(id)), shown(shown) {}

    std::string ConditionId() const override { return id; }
    platform::Task<bool> GetCondition() override {
        // Counted before the throw, so a test that fails with an exception is counted too.
        ++tests;
        if (throws)
            throw std::runtime_error("remote table unreadable");
        // Every n-th try passes; the try of this evaluation is counted already.
        if (interval > 1)
            return platform::Tasks::FromResult(TotalTryCountInGame() % interval == 0);
        // The plain answer is used only while interval is 0 or 1.
        return platform::Tasks::FromResult(holds);
    }
    // Returning no template plays a condition that passes its test but cannot make its popup.
    const platform::Template* GetPrefab(PopupService& service) override {
        return hasTemplate ? PopupConditionBase::GetPrefab<MarkedPopup>(service) : nullptr;
    }
    // The log therefore holds conditions in the order their popups were set up; one without a
    // popup leaves no entry.
    void Init(BasePopup*) override { shown->push_back(id); }

    std::string id;
    // Not owned; Add points it at the fixture's list.
    std::vector<std::string>* shown;
    bool holds = true;
    bool throws = false;
    bool hasTemplate = true;
    int interval = 0;
    int tests = 0;
};
// Adds no behaviour. It exists to have a typeid of its own, which the type filter can tell from
// ScriptedCondition.
class OtherCondition final : public ScriptedCondition {
    using ScriptedCondition::ScriptedCondition;
};

class PopupSequenceTest : public testing::PopupTest {
  protected:
    // The condition is shared with the settings list, so a test can still change its answers after
    // adding it. The order of the Add calls is the order of the list.
    template <class C = ScriptedCondition>
    std::shared_ptr<C> Add(const std::string& id) {
        auto condition = std::make_shared<C>(id, &shown);
        Kesto::Settings()->Section<PopupConditionSection>().PopupConditions.push_back(condition);
        return condition;
    }
    // Empty when no blocker is alive, which the tests use as the sign that a sequence is over.
    platform::Ref<RaycastBlockerPopup> Blocker() const {
        return service->Get<RaycastBlockerPopup>();
    }
    // Plays the sequence out, the player closing each popup once it is up; true when it
    // ended with the blocker gone.
    bool PlayOut(double seconds = 20) {
        // Time here is simulated: each pass advances the world by one fixed step, up to the given
        // number of seconds.
        for (double t = 0; t < seconds; t += tw.fixedDelta()) {
            // A popup is closed only in its visible state, so its appearing always plays to the
            // end first.
            if (BasePopup* popup = service->CurrentConditionalPopup().Get();
                popup && popup->IsVisible())
                popup->Disappear();
            Step();
            // An empty screen in the first second is not taken for the end, so a run that shows
            // nothing is still watched for that long.
            if (t > 1 && !Blocker() && !service->CurrentConditionalPopup())
                return true;
        }
        // When the time runs out, the blocker alone decides the result.
        return !Blocker();
    }

    std::vector<std::string> shown;
};

// One row of the ranking table: the conditions in list order, the cap, and what is expected of
// them.
struct RankCase {
    const char* name;
    struct Condition {
        const char* id;
        bool holds = true;
        bool forced = false;
        bool canTakeAction = false;
        bool prioritized = false;
        // Written to the game count before the start, as if left by an earlier run.
        int savedDelays = 0;
    };
    std::vector<Condition> conditions;
    // The cap given to the service. Forced conditions can be shown beyond it, as the cases with 0
    // and 1 expect.
    int maxCount;
    std::vector<std::string> shown;
    // The ids expected to lose their place to the cap. A condition that only failed its test does
    // not belong here.
    std::vector<std::string> crowdedOut;
};

class PopupRankingTest : public PopupSequenceTest,
                         public ::testing::WithParamInterface<RankCase> {};

// Each row is played from start to end, then every condition's counters are compared with the two
// expected lists.
TEST_P(PopupRankingTest, ShowsTheRankedCappedConditionsInOrder) {
    const RankCase& c = GetParam();
    std::vector<std::shared_ptr<ScriptedCondition>> conditions;
    for (const RankCase::Condition& d : c.conditions) {
        auto condition = Add(d.id);
        condition->holds = d.holds;
        condition->SetIsForced(d.forced);
        condition->SetCanTakeAction(d.canTakeAction);
        if (d.prioritized)
            condition->SetConditionTag(PopupConditionTag::Prioritized);
        condition->SetTotalDelayCountInGame(d.savedDelays);
        conditions.push_back(condition);
    }
    service->TryStartConditionalPopupSequence({}, c.maxCount);
    EXPECT_TRUE(PlayOut());
    EXPECT_EQ(shown, c.shown);
    if (c.shown.empty()) {
        // The blocker is itself a popup of the service, so zero popups also proves that it was
        // never left behind.
        EXPECT_EQ(service->Popups().size(), 0u) << "no blocker without a kept condition";
    }
    for (const auto& condition : conditions) {
        SCOPED_TRACE(condition->id);
        // A try is counted for every condition that was evaluated, whether it was shown, crowded
        // out or failed its test.
        EXPECT_EQ(condition->TotalTryCountInSession(), 1);
        EXPECT_EQ(condition->TotalTryCountInGame(), 1);
        bool out = std::find(c.crowdedOut.begin(), c.crowdedOut.end(), condition->id) !=
                   c.crowdedOut.end();
        bool wasShown = std::find(c.shown.begin(), c.shown.end(), condition->id) != c.shown.end();
        EXPECT_EQ(condition->TotalRealCountInSession(), wasShown ? 1 : 0);
        EXPECT_EQ(condition->TotalRealCountInGame(), wasShown ? 1 : 0);
        if (out) {
            // Checked in the session count, which savedDelays does not touch.
            EXPECT_EQ(condition->TotalDelayCountInSession(), 1);
        }
        if (wasShown) {
            EXPECT_EQ(condition->TotalDelayCountInGame(), 0) << "showing clears the delays";
        }
    }
}

// With a cap of 1 the place of a forced condition matters. Listed first, it takes the only slot
// and the plain one is crowded out; listed second, the plain one has the slot and the forced one
// is shown after it all the same. A condition with saved delays is shown even though its test says
// no. Fields not named in a row keep their defaults. The lambda at the end names each test after
// its row, so the row names must be unique and valid in a test name.
INSTANTIATE_TEST_SUITE_P(
    Cases, PopupRankingTest,
    ::testing::Values(
        RankCase{"MaxCountZeroShowsOnlyForced",
                 {{.id = "plain"}, {.id = "forced", .forced = true}},
                 0,
                 {"forced"},
                 {"plain"}},
        RankCase{"MaxCountOneCrowdsOutTheSecond", {{.id = "a"}, {.id = "b"}}, 1, {"a"}, {"b"}},
        RankCase{"ForcedRankedFirstFillsTheCap",
                 {{.id = "forced", .forced = true}, {.id = "plain"}},
                 1,
                 {"forced"},
                 {"plain"}},
        RankCase{"PlainRankedFirstShowsBothForcedLast",
                 {{.id = "plain"}, {.id = "forced", .forced = true}},
                 1,
                 {"plain", "forced"},
                 {}},
        RankCase{"ThoseThatTakeActionComeLast",
                 {{.id = "acts", .canTakeAction = true}, {.id = "shows"}},
                 2,
                 {"shows", "acts"},
                 {}},
        RankCase{"SavedDelaysRankFirstEvenWhenTheTestFails",
                 {{.id = "fresh"}, {.id = "delayed", .holds = false, .savedDelays = 2}},
                 1,
                 {"delayed"},
                 {"fresh"}},
        RankCase{"TheTagBreaksATie",
                 {{.id = "plain"}, {.id = "tagged", .prioritized = true}},
                 1,
                 {"tagged"},
                 {"plain"}},
        RankCase{"NoKeptConditionShowsNothing", {{.id = "no", .holds = false}}, 3, {}, {}}),
    [](const ::testing::TestParamInfo<RankCase>& info) { return std::string(info.param.name); });

TEST_F(PopupSequenceTest, ACrowdedOutConditionComesBackFirstAtTheNextStart) {
    auto a = Add("a");
    auto b = Add("b");
    service->TryStartConditionalPopupSequence({}, 1);
    ASSERT_TRUE(PlayOut());
    ASSERT_EQ(shown, (std::vector<std::string>{"a"}));
    EXPECT_EQ(b->TotalDelayCountInGame(), 1);

    // With its own test now failing, only the delay saved by the first run can bring b back.
    b->holds = false;
    // The log keeps growing from run to run, so it is emptied before the second one.
    shown.clear();
    service->TryStartConditionalPopupSequence({}, 1);
    ASSERT_TRUE(PlayOut());
    EXPECT_EQ(shown, (std::vector<std::string>{"b"}));
    // Being shown takes both delay counts of b from 1 back to 0.
    EXPECT_EQ(b->TotalDelayCountInGame(), 0);
    EXPECT_EQ(b->TotalDelayCountInSession(), 0);
    EXPECT_EQ(a->TotalDelayCountInGame(), 1) << "a is crowded out in its turn";
}

// The try is counted before the test runs, so the four runs see counts 1, 2, 3 and 4. Modulo 2
// that is 1, 0, 1, 0, and the popup comes up in the second and fourth run.
TEST_F(PopupSequenceTest, AnIntervalOfTwoPassesOnEverySecondTry) {
    auto every2 = Add("every2");
    every2->interval = 2;
    std::vector<std::vector<std::string>> runs;
    for (int i = 0; i < 4; ++i) {
        shown.clear();
        service->TryStartConditionalPopupSequence({}, 3);
        ASSERT_TRUE(PlayOut());
        runs.push_back(shown);
    }
    std::vector<std::string> none, once{"every2"};
    EXPECT_EQ(runs, (std::vector<std::vector<std::string>>{none, once, none, once}));
    EXPECT_EQ(every2->TotalTryCountInGame(), 4);
}

TEST_F(PopupSequenceTest, OnlyConditionsOfAFilteredTypeTakePart) {
    auto plain = Add("plain");
    auto other = Add<OtherCondition>("other");
    // The earlier tests pass an empty list, which lets every type take part.
    service->TryStartConditionalPopupSequence({typeid(OtherCondition)}, 3);
    ASSERT_TRUE(PlayOut());
    EXPECT_EQ(shown, (std::vector<std::string>{"other"}));
    // A filtered condition is neither tested nor counted as tried, so its interval and ranking are
    // unaffected by this run.
    EXPECT_EQ(plain->tests, 0);
    EXPECT_EQ(plain->TotalTryCountInGame(), 0);
}

// One condition throws in its test, one has no template and one works. The first two must each
// leave a log entry without stopping the third.
TEST_F(PopupSequenceTest, ABrokenConditionIsSkippedAndTheBlockerAlwaysGoes) {
    auto throws = Add("throws");
    throws->throws = true;
    auto noTemplate = Add("noTemplate");
    noTemplate->hasTemplate = false;
    auto fine = Add("fine");
    // Emptied so that the log checks below see only what this run writes.
    tw.ClearLog();
    // The cap equals the number of conditions, so none is missing because of crowding out.
    service->TryStartConditionalPopupSequence({}, 3);
    ASSERT_TRUE(PlayOut());
    EXPECT_EQ(shown, (std::vector<std::string>{"fine"}));
    EXPECT_TRUE(tw.LogContains("throws failed its test"));
    EXPECT_TRUE(tw.LogContains("Popup prefab can not be found!"));
    EXPECT_TRUE(tw.LogContains("noTemplate could not be made"));
    EXPECT_FALSE(Blocker());

    // With the only kept condition unable to make its popup, the blocker still goes.
    Kesto::Settings()->Section<PopupConditionSection>().PopupConditions = {noTemplate};
    // This run keeps a condition, so it gets as far as making a popup, yet never has one whose
    // closing could end it.
    service->TryStartConditionalPopupSequence({}, 3);
    EXPECT_TRUE(PlayOut());
    EXPECT_FALSE(Blocker());
}

TEST_F(PopupSequenceTest, APopupDestroyedWithoutClosingCountsAsClosed) {
    Add("first");
    Add("second");
    service->TryStartConditionalPopupSequence({}, 3);
    // Stepped without PlayOut, which would have closed the first popup.
    tw.StepSeconds(2);
    ASSERT_EQ(shown, (std::vector<std::string>{"first"}));
    // Destroying the object directly skips Disappear, so the sequence has to notice that the popup
    // is gone rather than wait for it to close.
    platform::Destroy(service->CurrentConditionalPopup()->gameObject());
    tw.StepSeconds(0.5);
    EXPECT_EQ(shown, (std::vector<std::string>{"first", "second"}));
    EXPECT_TRUE(PlayOut());
}

TEST_F(PopupSequenceTest, ABlockerThatIsSlowToShowHoldsTheSequenceOneSecondAtMost) {
    // A blocker whose appear takes 5 s.
    for (PanelTemplate& t : service->popupPrefabs)
        if (t.panelType == typeid(RaycastBlockerPopup)) {
            // A copy, so the new build function calls the old one. Calling through t would reach
            // the new function again and never end.
            platform::Template inner = t.objectTemplate;
            t.objectTemplate.build = [inner] {
                platform::GameObject* go = inner.build();
                go->GetComponent<FadePanelExtension>()->appearDuration = 5;
                return go;
            };
        }
    Add("only");
    service->TryStartConditionalPopupSequence({}, 3);
    // Just under one second the blocker is still appearing and no popup may be set up yet.
    tw.StepSeconds(0.9);
    EXPECT_TRUE(shown.empty());
    // At 1.2 s in all, the popup is there although the blocker needs 5 s to appear, so the wait
    // was cut short.
    tw.StepSeconds(0.3);
    EXPECT_EQ(shown, (std::vector<std::string>{"only"}));
    EXPECT_TRUE(Blocker()->IsAppearing());
    EXPECT_TRUE(PlayOut());
}

TEST_F(PopupSequenceTest, StartingAgainClosesTheOpenPopupAndTheBlockerAndStartsOver) {
    auto first = Add("first");
    auto second = Add("second");
    service->TryStartConditionalPopupSequence({}, 3);
    tw.StepSeconds(2);
    ASSERT_EQ(shown, (std::vector<std::string>{"first"}));
    // Both are taken before the restart, because afterwards the service may answer with the
    // objects of the new run.
    platform::Ref<BasePopup> open = service->CurrentConditionalPopup();
    platform::Ref<RaycastBlockerPopup> oldBlocker = Blocker();

    shown.clear();
    service->TryStartConditionalPopupSequence({}, 3);
    // Checked without a step in between: the second start itself has to begin closing both.
    EXPECT_TRUE(open->IsDisappearing());
    EXPECT_TRUE(oldBlocker->IsDisappearing());
    EXPECT_EQ(second->TotalRealCountInGame(), 0) << "the cancelled run showed no more";
    ASSERT_TRUE(PlayOut());
    EXPECT_EQ(shown, (std::vector<std::string>{"first", "second"}));
    // Shown once in the cancelled run and once in the new one; the try count of 2 has the same
    // origin.
    EXPECT_EQ(first->TotalRealCountInGame(), 2);
    EXPECT_EQ(first->TotalTryCountInSession(), 2);
}

// Covers two kinds of restart. Session counts live in the condition objects, so they survive a new
// service but not new conditions; game counts come back from the save file.
TEST_F(PopupSequenceTest, SavedCountsOutliveARestartAndSessionCountsAServiceReload) {
    auto a = Add("a");
    Add("b");
    service->TryStartConditionalPopupSequence({}, 1);
    ASSERT_TRUE(PlayOut());

    // The scene objects go and come back; the settings' conditions keep their counts.
    platform::Destroy(service->gameObject());
    // Gives the destruction a step to take effect before the new service is made.
    Step();
    // The templates are filled in before construction ends, so the service has them when it comes
    // alive.
    world().BeginConstruction();
    service = scene_view::ScreenCanvas("PopupCanvas", 200)->AddComponent<PopupService>();
    service->popupPrefabs = SimplePopupsView::All();
    service->popupPrefabs.push_back(testing::MarkedTemplate<MarkedPopup>("First"));
    world().EndConstruction();
    EXPECT_EQ(a->TotalTryCountInSession(), 1);
    EXPECT_EQ(a->TotalRealCountInSession(), 1);

    // Game counts reach the disk only with a write, so the restart below would lose them without
    // this.
    SaveService::Write();
    a.reset();
    tw.Restart();
    // A new object with the same id reads the same save keys, while its session counts start from
    // 0.
    auto fresh = std::make_shared<ScriptedCondition>("b", &shown);
    // The cap of 1 let a through and crowded b out, which saved one delay for b.
    EXPECT_EQ(fresh->TotalDelayCountInGame(), 1);
    EXPECT_EQ(fresh->TotalTryCountInGame(), 1);
    EXPECT_EQ(fresh->TotalDelayCountInSession(), 0);
    auto freshA = std::make_shared<ScriptedCondition>("a", &shown);
    EXPECT_EQ(freshA->TotalRealCountInGame(), 1);
    EXPECT_EQ(freshA->TotalRealCountInSession(), 0);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// A condition with fixed answers, used to check creation by type name. It has no template, as no
// popup is shown here.
class AuthoredCondition final : public PopupConditionBase {
  public:
    std::string ConditionId() const override { return "Authored"; }
    platform::Task<bool> GetCondition() override { return platform::Tasks::FromResult(true); }
    const platform::Template* GetPrefab(PopupService&) override { return nullptr; }
};

TEST(PopupConditionTypesTest, TheSettingsAssetMakesOnlyTypesInTheTable) {
    platform::testing::TestWorld tw;
    // Has to come before FromJson, which looks the type names up while it reads the list.
    PopupConditionBase::RegisterType("AuthoredCondition", [] {
        // The explicit conversion makes the lambda return a pointer to the base, as the Factory
        // signature requires; having no captures, it converts to a plain function pointer.
        return std::shared_ptr<PopupConditionBase>(std::make_shared<AuthoredCondition>());
    });
    std::string error;
    auto settings = KestoSettings::FromJson(nlohmann::json::parse(R"({"PopupConditions": [
            {"$type": "AuthoredCondition", "ConditionTag": 1, "IsForced": true},
            {"$type": "NotAType"}]})"),
                                            error);
    ASSERT_TRUE(settings) << error;
    // Two elements go in and one comes out: the unknown type is dropped without failing the whole
    // asset.
    ASSERT_EQ(settings->Section<PopupConditionSection>().PopupConditions.size(), 1u);
    const PopupConditionBase& made = *settings->Section<PopupConditionSection>().PopupConditions[0];
    // On a reference to a polymorphic class typeid gives the concrete type, so this shows which
    // factory ran.
    EXPECT_EQ(typeid(made), typeid(AuthoredCondition));
    // The 1 in the JSON is the value of Prioritized. CanTakeAction is absent there and keeps its
    // default of false.
    EXPECT_TRUE(made.HasTag(PopupConditionTag::Prioritized));
    EXPECT_TRUE(made.IsForced());
    EXPECT_FALSE(made.CanTakeAction());
    EXPECT_TRUE(tw.LogContains("unknown popup condition type \"NotAType\""));
}

}  // namespace
}  // namespace game
