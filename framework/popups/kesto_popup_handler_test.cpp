/*
 * Exercises the popup handler, the installer and the ease curves in a test world whose frames the
 * tests step by hand. The fixture builds a container with the framework canvas, puts its own popup
 * templates in front of the canvas's list, and records the name of each popup that announces its
 * close. The tests show popups by type, step time, and read the scale, the alpha, the open list
 * and the recorded names. The fixture keeps a close subscription of its own, so subscriber counts
 * start at 1.
 */
#include "framework/popups/kesto_popup_handler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/popups/kesto_popup_handler_view.h"
#include "framework/popups/kesto_popup_installer.h"
#include "framework/popups/kesto_popup_on_close_signal.h"
#include "framework/popups/update_popup.h"
#include "platform/async/scheduler.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/di/container.h"
#include "platform/di/signal_bus_installer.h"
#include "platform/testing/test_world.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace framework {
namespace {

using platform::GameObject;
using platform::Ref;

// Counts the Init calls, which shows both that Start ran and that it ran once.
class TestPopup : public KestoPopup {
  public:
    int initCount = 0;

  protected:
    void Init() override { ++initCount; }
};
// Derives from TestPopup so that a lookup accepting derived types would confuse the two.
class DerivedPopup : public TestPopup {};
class OtherPopup : public TestPopup {};

// Neither 0 nor 1, so a fade that ended at full opacity instead of the background's own alpha
// would fail.
constexpr float kBackgroundAlpha = 0.8f;

// Builds a popup with a separate background and content, so the fade and the scale can be read
// apart. The builder keeps its own copy of the name because it runs after this function has
// returned.
template <class T>
platform::Template PopupTemplate(std::string name) {
    return {name, [name] {
                GameObject* root = GameObject::Create(name);
                platform::RectTransform::Of(root);
                auto* popup = root->AddComponent<T>();
                GameObject* dim = GameObject::Create("Background", root->transform());
                platform::RectTransform::Of(dim);
                auto* image = dim->AddComponent<platform::Image>();
                image->SetAlpha(kBackgroundAlpha);
                popup->background = image;
                GameObject* content = GameObject::Create("Content", root->transform());
                platform::RectTransform::Of(content);
                popup->popupContent = content;
                // Left inactive, so a popup found active later was activated by the handler.
                root->SetActive(false);
                return root;
            }};
}

// The framework's own bindings of the popups: the installer, then the handler from the
// framework UI canvas, with the test popups listed in front of the canvas's own.
class KestoPopupHandlerTest : public platform::testing::WorldTest {
  protected:
    void SetUp() override {
        world().Service<platform::Scheduler>();
        container = platform::Container::Create();
        container->Install<KestoPopupInstaller>();
        platform::SignalBusInstaller::Install(*container);
        // The installer ran before the bus was bound and skipped the declaration, so it is made
        // here.
        container->DeclareSignal<KestoPopupOnCloseSignal>();
        container->Bind<KestoPopupHandler>()
            .FromComponentInNewTemplate(KestoFrameworkUiCanvasTemplate())
            .AsSingle();
        container->Build();
        // The raw pointer does not keep the handler alive; the container has to outlive its use.
        handler = container->Resolve<KestoPopupHandler>().get();
        bus = container->Resolve<platform::SignalBus>();
        auto& list = handler->settings.popupTemplates;
        // The order matters. The empty entry has to be passed over, Derived stands before First to
        // catch a lookup that accepts derived types, and Second must lose to First as the later
        // entry of the same type.
        list.insert(
            list.begin(),
            {
                KestoPopupHandler::PopupTemplate{},
                KestoPopupHandler::PopupTemplate::Of<DerivedPopup>(
                    PopupTemplate<DerivedPopup>("Derived")),
                KestoPopupHandler::PopupTemplate::Of<TestPopup>(PopupTemplate<TestPopup>("First")),
                KestoPopupHandler::PopupTemplate::Of<TestPopup>(PopupTemplate<TestPopup>("Second")),
                KestoPopupHandler::PopupTemplate::Of<OtherPopup>(
                    PopupTemplate<OtherPopup>("Other")),
            });
        // The name is copied during the signal, since the popup is destroyed right after it.
        closedWatch = bus->Subscribe<KestoPopupOnCloseSignal>(
            [this](const KestoPopupOnCloseSignal& s) { closed.push_back(s.KestoPopup()->name()); });
    }
    void TearDown() override { container->Dispose(); }

    // The most recently shown popup still open, or null when the list is empty or that popup is
    // not a T. Unlike the handler's lookup, the cast also accepts types derived from T.
    template <class T>
    T* Last() {
        if (handler->ActivePopups().empty())
            return nullptr;
        return dynamic_cast<T*>(handler->ActivePopups().back().Get());
    }
    // Reading x is enough, as the animation scales the axes alike.
    static float ScaleOf(const KestoPopup* popup) {
        return popup->popupContent->transform()->localScale().x;
    }

    std::shared_ptr<platform::Container> container;
    KestoPopupHandler* handler = nullptr;
    std::shared_ptr<platform::SignalBus> bus;
    std::vector<std::string> closed;
    platform::Connection closedWatch;
};

TEST_F(KestoPopupHandlerTest, ShowWithoutDelayPlacesActivatesAndAnimatesWithinTheCall) {
    handler->Show<TestPopup>(0);
    auto* popup = Last<TestPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->name(), "First");  // the first of two entries of the type
    EXPECT_TRUE(popup->gameObject()->activeInHierarchy());
    EXPECT_EQ(popup->transform()->parent(), handler->settings.transform.Get());
    EXPECT_LT(ScaleOf(popup), 0.2f);
    EXPECT_LT(popup->background->alpha(), 0.2f);
    // Init waits for the popup's first frame, so it has not run within the call.
    EXPECT_EQ(popup->initCount, 0);

    float peak = 0;
    float alphaMidFade = -1;
    for (int frame = 1; frame <= 40; ++frame) {
        Step();
        peak = std::max(peak, ScaleOf(popup));
        // About half of the 0.2 s fade has run here: the sine ease at 0.5 gives 0.7071, and times
        // 0.8 that is an alpha near 0.57, inside the bounds checked below.
        if (frame == 6)
            alphaMidFade = popup->background->alpha();
        if (frame == 16) {
            EXPECT_FLOAT_EQ(popup->background->alpha(), kBackgroundAlpha);  // 0.2 s in
        }
    }
    EXPECT_EQ(popup->initCount, 1);
    // The curve peaks at about 1.1, a little before 0.6 of the duration; the two bounds leave room
    // for frames that miss the exact top.
    EXPECT_GT(peak, 1.05f);  // overshoots before settling
    EXPECT_LT(peak, 1.15f);
    EXPECT_FLOAT_EQ(ScaleOf(popup), 1.0f);
    EXPECT_FLOAT_EQ(popup->popupContent->transform()->localScale().y, 1.0f);
    EXPECT_GT(alphaMidFade, 0.1f);
    EXPECT_LT(alphaMidFade, kBackgroundAlpha);
    EXPECT_FLOAT_EQ(popup->background->alpha(), kBackgroundAlpha);
}

TEST_F(KestoPopupHandlerTest, ScaleEndsExactlyAtOneOnTheStepThatFindsTheTimerPastTheDuration) {
    handler->Show<TestPopup>(0);
    auto* popup = Last<TestPopup>();
    ASSERT_NE(popup, nullptr);
    // 0.25 s at 1/60 s a frame: the timer passes the duration on the 15th or 16th step,
    // and the step after it writes the end value.
    Step(14);
    // A timer of 14/60 s is 0.933 of the duration, where the curve gives about 1.007: close to the
    // end but still in the overshoot.
    EXPECT_NE(ScaleOf(popup), 1.0f);
    Step(4);
    // An exact comparison, because the routine assigns the end value instead of computing it from
    // the ease.
    EXPECT_EQ(ScaleOf(popup), 1.0f);
}

TEST_F(KestoPopupHandlerTest, PositiveDelayWaitsScaledTime) {
    handler->Show<TestPopup>(0.5f);
    auto* popup = Last<TestPopup>();
    ASSERT_NE(popup, nullptr);
    // The popup is created and listed at once; only its activation and animation wait.
    EXPECT_FALSE(popup->gameObject()->activeSelf());

    platform::Time::SetTimeScale(0);
    // A full second passes, twice the delay, so a wait on unscaled time would have ended here.
    tw.StepSeconds(1.0);
    EXPECT_FALSE(popup->gameObject()->activeSelf());  // a time scale of 0 holds the wait

    platform::Time::SetTimeScale(1);
    tw.StepSeconds(0.4);
    EXPECT_FALSE(popup->gameObject()->activeSelf());
    // 0.4 s and 0.15 s make 0.55 s, just past the delay. At 0.05 s into the animation the ease at
    // 0.2 gives about 0.71, so the scale is still below 1.
    tw.StepSeconds(0.15);
    EXPECT_TRUE(popup->gameObject()->activeSelf());
    EXPECT_LT(ScaleOf(popup), 1.0f);
    tw.StepSeconds(0.5);
    EXPECT_FLOAT_EQ(ScaleOf(popup), 1.0f);
}

TEST_F(KestoPopupHandlerTest, TypesMatchExactlyAndAMissingTypeLogsAnError) {
    handler->Show<DerivedPopup>(0);
    ASSERT_NE(Last<DerivedPopup>(), nullptr);
    EXPECT_EQ(Last<DerivedPopup>()->name(), "Derived");

    // Its base class is in the list, so only an exact comparison of types reports it as missing.
    class Unlisted : public TestPopup {};
    handler->Show<Unlisted>(0);
    EXPECT_EQ(handler->ActivePopups().size(), 1u);
    EXPECT_TRUE(tw.LogContains("can not be found in the popup list"));

    EXPECT_FALSE(handler->Hide<Unlisted>());
    EXPECT_FALSE(handler->Hide<TestPopup>());  // only a DerivedPopup is open
    EXPECT_TRUE(handler->Hide<DerivedPopup>());
    EXPECT_TRUE(handler->ActivePopups().empty());
}

TEST_F(KestoPopupHandlerTest, CloseAnnouncesTheCloseAndDestroysThePopupAtOnce) {
    handler->Show<TestPopup>(0);
    Step(3);
    // A Ref rather than a raw pointer, since it turns null when the popup is destroyed and can be
    // tested after Close.
    Ref<TestPopup> popup = Last<TestPopup>();
    ASSERT_TRUE(popup);
    // One subscriber is the fixture's watch, the other the handler's.
    EXPECT_EQ(bus->SubscriberCount<KestoPopupOnCloseSignal>(), 2u);

    popup->Close();
    EXPECT_FALSE(popup);
    EXPECT_EQ(closed, std::vector<std::string>{"First"});
    EXPECT_TRUE(handler->ActivePopups().empty());
    // The handler's reaction leaves once nothing it showed is open.
    EXPECT_EQ(bus->SubscriberCount<KestoPopupOnCloseSignal>(), 1u);
    Step(2);  // nothing of the closed popup runs on

    // Showing again after the list was empty has to subscribe the handler anew.
    handler->Show<OtherPopup>(0);
    EXPECT_EQ(bus->SubscriberCount<KestoPopupOnCloseSignal>(), 2u);
}

TEST_F(KestoPopupHandlerTest, CloseAllClosesTheLastShownFirst) {
    handler->Show<TestPopup>(0);
    handler->Show<OtherPopup>(0.3f);  // still waiting for its delay
    handler->Show<DerivedPopup>(0);
    Step(2);
    ASSERT_EQ(handler->ActivePopups().size(), 3u);

    handler->CloseAllPopups();
    // The reverse of the order shown. Other is announced too, although its delay never ended,
    // because it was listed when it was created.
    EXPECT_EQ(closed, (std::vector<std::string>{"Derived", "Other", "First"}));
    EXPECT_TRUE(handler->ActivePopups().empty());
    tw.StepSeconds(0.5);  // the cancelled delay does not bring the closed popup back
    EXPECT_TRUE(handler->ActivePopups().empty());
}

TEST_F(KestoPopupHandlerTest, APopupDestroyedWithoutClosingIsSkippedByCloseAll) {
    handler->Show<TestPopup>(0);
    handler->Show<OtherPopup>(0);
    Step();
    // Destroyed directly, so no signal is sent and its dead entry stays in the list.
    platform::World::Current().DestroyImmediate(handler->ActivePopups().front()->gameObject());
    // Closing Other at index 1 makes the handler drop the dead entry as well. The list is then
    // empty when the loop reaches index 0, which has to be skipped.
    handler->CloseAllPopups();
    EXPECT_EQ(closed, std::vector<std::string>{"Other"});
    EXPECT_TRUE(handler->ActivePopups().empty());
}

TEST_F(KestoPopupHandlerTest, HideSkipsAFirstPopupDestroyedWithoutClosingAndClosesTheNext) {
    handler->Show<TestPopup>(0);
    handler->Show<TestPopup>(0);
    Step();
    ASSERT_EQ(handler->ActivePopups().size(), 2u);
    Ref<KestoPopup> second = handler->ActivePopups()[1];
    platform::World::Current().DestroyImmediate(handler->ActivePopups().front()->gameObject());
    // The first entry is dead and gives null, so the search has to go on to the second one.
    EXPECT_TRUE(handler->Hide<TestPopup>());
    EXPECT_EQ(closed.size(), 1u);
    EXPECT_FALSE(second) << "the second one was closed";
    // Nothing is left to close, so a further Hide reports false.
    EXPECT_FALSE(handler->Hide<TestPopup>());
}

// Uses the canvas's own entry, which the fixture moved behind the test popups but did not replace.
TEST_F(KestoPopupHandlerTest, TheFrameworkCanvasListsTheUpdatePopup) {
    handler->Show<UpdatePopup>(0);
    auto* popup = Last<UpdatePopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->gameObject()->activeInHierarchy());
    EXPECT_TRUE(popup->titleText);
    EXPECT_TRUE(popup->messageText);
    EXPECT_TRUE(popup->updateButton);
    tw.StepSeconds(0.5);
    EXPECT_FLOAT_EQ(ScaleOf(popup), 1.0f);
    // The template sets this alpha, so only a lower bound is checked: the fade has to return to a
    // clearly visible value and not stay at the 0 that Start writes.
    EXPECT_GT(popup->background->alpha(), 0.5f);
    EXPECT_TRUE(handler->Hide<UpdatePopup>());
}

// The factory has to resolve in either order of installation, while the signal is declared by the
// installer only when the bus is already bound. No handler is made here, as its Construct would
// declare the signal too and hide the difference.
TEST(KestoPopupInstallerTest, InstallsBeforeAndAfterTheSignalBus) {
    platform::testing::TestWorld tw;
    for (bool busFirst : {false, true}) {
        auto container = platform::Container::Create();
        if (busFirst)
            platform::SignalBusInstaller::Install(*container);
        container->Install<KestoPopupInstaller>();
        if (!busFirst)
            platform::SignalBusInstaller::Install(*container);
        container->Build();
        // The streamed flag tells which of the two orders failed.
        EXPECT_TRUE(container->Resolve<KestoPopup::Factory>()) << busFirst;
        EXPECT_EQ(container->Resolve<platform::SignalBus>()->IsDeclared<KestoPopupOnCloseSignal>(),
                  busFirst);
        container->Dispose();
    }
}

// One point on a curve: the ease to call, its range, the input and the expected result. A plain
// function pointer suffices because the eases are static.
struct EaseCase {
    const char* name;
    float (*ease)(float, float, float);
    float start, end, value, expected;
};

class KestoPopupEaseTest : public ::testing::TestWithParam<EaseCase> {};

TEST_P(KestoPopupEaseTest, MatchesTheCurve) {
    const EaseCase& c = GetParam();
    // The tolerance covers float rounding and the shortened constants in the table.
    EXPECT_NEAR(c.ease(c.start, c.end, c.value), c.expected, 1e-4f);
}

// SineRange checks that the result is scaled and shifted: 2 to 4 at 1 gives 4. BackPastTheEnd is
// the input of a frame that overruns the duration: at 1.1, v is 0.1 and the result is 0.01 *
// 1.971738 + 1, about 1.01972. The names become parts of the test names, so they have to be unique
// and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Eases, KestoPopupEaseTest,
    ::testing::Values(EaseCase{"SineStart", &KestoPopup::EaseOutSine, 0, 1, 0, 0},
                      EaseCase{"SineHalf", &KestoPopup::EaseOutSine, 0, 1, 0.5f, 0.7071068f},
                      EaseCase{"SineEnd", &KestoPopup::EaseOutSine, 0, 1, 1, 1},
                      EaseCase{"SineRange", &KestoPopup::EaseOutSine, 2, 4, 1, 4},
                      EaseCase{"BackStart", &KestoPopup::EaseOutBack, 0, 1, 0, 0},
                      EaseCase{"BackOvershoots", &KestoPopup::EaseOutBack, 0, 1, 0.6f, 1.09935f},
                      EaseCase{"BackEnd", &KestoPopup::EaseOutBack, 0, 1, 1, 1},
                      EaseCase{"BackPastTheEnd", &KestoPopup::EaseOutBack, 0, 1, 1.1f, 1.01972f}),
    [](const ::testing::TestParamInfo<EaseCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace framework
