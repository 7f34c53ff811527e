/*
 * Exercises creating, finding, stacking and closing popups, and where the loading popup is placed,
 * in a world whose time the tests advance themselves. A test shows or creates popups through the
 * service, lets time pass with Settle, Step or StepSeconds, then reads the registry through Popups
 * and Get. A Ref that turns empty is the sign that its popup was destroyed, which happens some
 * time after it became invisible.
 */
#include "game/ui/popups/popup_service.h"

#include <gtest/gtest.h>

#include "game/ui/popups/loading_popup.h"
#include "game/ui/popups/no_internet_popup.h"
#include "game/ui/popups/popup_test_fixture.h"
#include "game/ui/popups/raycast_blocker_popup.h"

namespace game {
namespace {

using testing::MarkedPopup;
using testing::MarkedTemplate;
using testing::StubbornPopup;

class PopupServiceTest : public testing::PopupTest {};

TEST_F(PopupServiceTest, ShowingOneTypeTwiceOpensTwoAndHideClosesTheLaterOne) {
    platform::Ref<MarkedPopup> first = service->Show<MarkedPopup>();
    platform::Ref<MarkedPopup> second = service->Show<MarkedPopup>();
    Settle();
    ASSERT_TRUE(first && second);
    ASSERT_NE(first.Get(), second.Get());
    EXPECT_EQ(service->Popups().size(), 2u);
    // Get walks the registry from its end, so the newest popup of the type answers.
    EXPECT_EQ(service->Get<MarkedPopup>().Get(), second.Get());
    EXPECT_GT(second->transform()->GetSiblingIndex(), first->transform()->GetSiblingIndex())
        << "the later one draws on top";

    service->Hide<MarkedPopup>();
    Settle();
    EXPECT_TRUE(first->IsVisible());
    // Settle runs long enough to cover the closing and the destroy delay, so the Ref is already
    // empty here.
    EXPECT_FALSE(second) << "closed and destroyed";
    EXPECT_TRUE(service->IsVisible<MarkedPopup>()) << "now answers for the first one";
}

TEST_F(PopupServiceTest, AClosedPopupIsFoundUntilItsDestroyDelayHasPassed) {
    platform::Ref<MarkedPopup> popup = service->Show<MarkedPopup>();
    Settle();
    popup->Disappear();
    // Single steps stop at the moment of invisibility, whereas Settle would run on through the
    // destruction. The popup test ends the loop if it is destroyed early, and the assertion below
    // then reports it.
    while (popup && popup->GetUIState() != UIState::IsInvisible)
        Step();
    ASSERT_TRUE(popup);
    EXPECT_EQ(service->Get<MarkedPopup>().Get(), popup.Get()) << "still registered, invisible";
    EXPECT_FALSE(service->IsVisible<MarkedPopup>());
    EXPECT_FALSE(service->IsAnyVisible());

    // Half the delay leaves the popup registered; the full delay added next makes one and a half
    // in total, safely past the destruction.
    tw.StepSeconds(BasePopup::kDestroyDelay / 2);
    EXPECT_TRUE(service->Get<MarkedPopup>());
    tw.StepSeconds(BasePopup::kDestroyDelay);
    EXPECT_FALSE(popup);
    EXPECT_FALSE(service->Get<MarkedPopup>());
    EXPECT_TRUE(service->Popups().empty());
}

TEST_F(PopupServiceTest, AGivenTemplateWinsAndOfTwoListedTheFirstIsUsed) {
    PanelTemplate own = MarkedTemplate<MarkedPopup>("Own");
    // The null canvas stands for the service's own, and the passed template skips the search
    // through popupPrefabs.
    platform::Ref<MarkedPopup> given = service->Create<MarkedPopup>(nullptr, &own.objectTemplate);
    platform::Ref<MarkedPopup> listed = service->Create<MarkedPopup>();
    ASSERT_TRUE(given && listed);
    EXPECT_EQ(given->madeBy, "Own");
    EXPECT_EQ(listed->madeBy, "First");
    EXPECT_FALSE(listed->IsVisible()) << "created, not shown";
    EXPECT_EQ(listed->transform()->parent(), service->Canvas()->transform());
}

// Closing takes both a backdrop button and a popup that does not override the tap; each of the
// last two cases lacks one of these.
TEST_F(PopupServiceTest, BackdropTapsCloseOnlyPopupsThatAllowIt) {
    struct Case {
        const char* name;
        PanelTemplate popupTemplate;
        bool closes;
    };
    Case cases[] = {
        {"plain", MarkedTemplate<MarkedPopup>("Plain"), true},
        {"no backdrop button", MarkedTemplate<MarkedPopup>("Bare", false), false},
        {"overrides the tap", MarkedTemplate<StubbornPopup>("Stubborn"), false},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Asking for MarkedPopup also works for the StubbornPopup template, because Create casts
        // to the requested type and a derived popup passes.
        platform::Ref<MarkedPopup> popup =
            service->Create<MarkedPopup>(nullptr, &c.popupTemplate.objectTemplate);
        ASSERT_TRUE(popup);
        popup->Appear();
        Settle();
        EXPECT_TRUE(TapBackdrop()) << "the backdrop takes the tap either way";
        Settle();
        EXPECT_EQ(!popup, c.closes);
        // The cast gives null for a destroyed popup as well as for other types, so the count is
        // checked just for the stubborn one: its tap arrived once without closing it.
        if (auto* stubborn = dynamic_cast<StubbornPopup*>(popup.Get())) {
            EXPECT_EQ(stubborn->backdropTaps, 1);
        }
        // Removes what a case left open, so that the next tap cannot land on an older popup.
        service->HideAll();
        Settle();
        EXPECT_TRUE(service->Popups().empty());
    }
}

TEST_F(PopupServiceTest, AMissingTemplateIsLoggedAndChangesNothing) {
    // A local type that no listed template can make, so GetPrefab finds nothing.
    class Unlisted final : public BasePopup {};
    tw.ClearLog();
    EXPECT_FALSE(service->Create<Unlisted>());
    EXPECT_FALSE(service->Show<Unlisted>());
    // One error from Create and one from Show, which calls Create itself. Hide and IsVisible below
    // only look up live popups.
    EXPECT_EQ(tw.LogCount("Popup prefab can not be found!"), 2);
    service->Hide<Unlisted>();
    EXPECT_FALSE(service->IsVisible<Unlisted>());
    service->HideAll();
    Step();
    EXPECT_TRUE(service->Popups().empty());
}

TEST_F(PopupServiceTest, TheLoadingPopupCoversEverythingAboveThePopupCanvas) {
    platform::Ref<LoadingPopup> loading = service->Show<LoadingPopup>();
    ASSERT_TRUE(loading);
    platform::Transform* canvas = service->Canvas()->transform();
    // The popup canvas is a root here, so the loading popup stays on it.
    EXPECT_EQ(loading->transform()->parent(), canvas);

    world().BeginConstruction();
    platform::GameObject* holder = platform::GameObject::Create("Holder");
    platform::RectTransform::Of(holder);
    world().EndConstruction();
    // Now the canvas has a parent, so the second loading popup is expected beside the canvas and
    // not on it.
    canvas->SetParent(holder->transform(), false);
    // Added after the canvas, so the popup has to move past this object too to be the last child.
    platform::GameObject::Create("Sibling", holder->transform());
    loading = service->Show<LoadingPopup>();
    // The extra tenth of a second carries the time past the end of the fade, so alpha can be
    // compared with 1.
    tw.StepSeconds(LoadingPopup::kFadeSeconds + 0.1);
    EXPECT_EQ(loading->transform()->parent(), holder->transform());
    EXPECT_EQ(loading->transform()->GetSiblingIndex(),
              static_cast<int>(holder->transform()->childCount()) - 1);
    EXPECT_FLOAT_EQ(loading->CanvasGroup()->alpha(), 1);
}

}  // namespace
}  // namespace game
