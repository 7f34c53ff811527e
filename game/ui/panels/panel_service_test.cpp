/*
 * Tests the panel registry: creating panels by type, finding the newest, showing and hiding by
 * type, and keeping the list right as panels and the registry itself are destroyed. Panels made
 * through the service register themselves, so most tests never call Add. The last two tests use
 * the registry only to build a HiddenPanel and then follow its countdown in simulated time.
 */
#include "game/ui/panels/panel_service.h"

#include <gtest/gtest.h>

#include "game/foundation/services/kesto.h"
#include "game/ui/panels/hidden_panel.h"
#include "game/ui/panels/loading_panel.h"
#include "game/ui/panels/panel_test_fixture.h"
#include "platform/core/objects.h"

namespace game {
namespace {

using testing::PanelTest;

// Builds a template whose object carries one panel of type T. The lambda captures the name as a
// bare pointer, so the text must outlive the template; string literals do.
template <class T>
platform::Template PanelTemplateFor(const char* name) {
    return {name, [name] {
                platform::GameObject* go = platform::GameObject::Create(name);
                BasePanel::AddTo<T>(go);
                return go;
            }};
}

// Adds to the common fixture one plain object under the canvas and two templates, Loading before
// Hidden. Tests depend on both the object and that order.
class PanelServiceTest : public PanelTest {
  protected:
    void SetUp() override {
        // Has to come first, since the world, canvas and service used below belong to the base
        // fixture.
        PanelTest::SetUp();
        world().BeginConstruction();
        // Takes sibling index 0, so a panel put on top of it is expected at index 1.
        platform::GameObject::Create("Sibling", canvas->transform());
        world().EndConstruction();
        service->panelTemplates.push_back(
            PanelTemplate::Of<LoadingPanel>(PanelTemplateFor<LoadingPanel>("Loading")));
        service->panelTemplates.push_back(
            PanelTemplate::Of<HiddenPanel>(PanelTemplateFor<HiddenPanel>("Hidden")));
    }
};

TEST_F(PanelServiceTest, CreatesByTypeOnTopOfTheCanvasAndFindsTheNewest) {
    platform::Ref<HiddenPanel> first = service->Create<HiddenPanel>();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->gameObject()->name(), "Hidden");
    EXPECT_EQ(first->transform()->parent(), canvas->transform());
    EXPECT_EQ(first->transform()->GetSiblingIndex(), 1) << "drawn above the siblings";
    EXPECT_EQ(service->Get<HiddenPanel>(), first.Get()) << "registered during its own creation";
    EXPECT_EQ(service->Get<LoadingPanel>(), nullptr);

    platform::Ref<HiddenPanel> second = service->Create<HiddenPanel>();
    ASSERT_TRUE(second);
    EXPECT_NE(second.Get(), first.Get());
    EXPECT_EQ(service->Get<HiddenPanel>(), second.Get());
    EXPECT_EQ(service->Get<BasePanel>(), second.Get()) << "a base type finds its subtypes";
    EXPECT_EQ(service->Panels().size(), 2u);

    // With the newest gone, the lookup falls back to the earlier panel, and the list shrinks from
    // two entries to one.
    platform::Destroy(second->gameObject());
    Step();
    EXPECT_EQ(service->Get<HiddenPanel>(), first.Get());
    EXPECT_EQ(service->Panels().size(), 1u);
}

TEST_F(PanelServiceTest, CreateTakesTheFirstTemplateThatIsOfTheAskedType) {
    struct {
        const char* asked;
        // The asked type is a template argument and cannot be stored as data, so each case holds a
        // function that names it. The lambdas spell out their return type because a lambda
        // returning Ref<HiddenPanel> would not convert to this pointer type.
        platform::Ref<BasePanel> (*create)(PanelService&);
        const char* expected;  // the template's object name, or empty for none
    } cases[] = {
        {"the exact type",
         [](PanelService& s) -> platform::Ref<BasePanel> { return s.Create<HiddenPanel>(); },
         "Hidden"},
        {"a base class",
         [](PanelService& s) -> platform::Ref<BasePanel> { return s.Create<BasePanel>(); },
         "Loading"},
        {"an unrelated type",
         [](PanelService& s) -> platform::Ref<BasePanel> {
             return s.Create<testing::ProbePanel>();
         },
         ""},
    };
    // For BasePanel both templates qualify, as each builds a subtype, and the first in the list,
    // Loading, wins. For HiddenPanel the Loading template is passed over. ProbePanel matches
    // neither template, so nothing is made.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.asked);
        platform::Ref<BasePanel> panel = c.create(*service);
        if (*c.expected) {
            ASSERT_TRUE(panel);
            EXPECT_EQ(panel->gameObject()->name(), c.expected);
        } else {
            EXPECT_FALSE(panel);
        }
    }
}

TEST_F(PanelServiceTest, CreateOnAGivenCanvasFromAGivenTemplate) {
    world().BeginConstruction();
    platform::GameObject* other = platform::GameObject::Create("Other");
    platform::RectTransform::Of(other);
    auto* otherCanvas = other->AddComponent<platform::Canvas>();
    world().EndConstruction();
    platform::Template t = PanelTemplateFor<BasePanel>("Plain");
    // Passing a template skips the search of panelTemplates, where "Plain" is not listed, and
    // passing a canvas keeps the service's own out of it.
    platform::Ref<BasePanel> panel = service->Create<BasePanel>(otherCanvas, &t);
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->transform()->parent(), other->transform());
}

TEST_F(PanelServiceTest, NothingToCreateFromGivesNone) {
    // No listed template builds this type, so Create returns before it instantiates anything.
    EXPECT_EQ(service->Create<testing::ProbePanel>(), nullptr);
}

TEST_F(PanelServiceTest, TemplateWithoutAPanelGivesNoneAndLeavesNothingBehind) {
    // The builder makes an object with no panel on it, which drives Instantiate into its error
    // branch: log, destroy, return null.
    platform::Template bare{"Bare", [] { return platform::GameObject::Create("Bare"); }};
    EXPECT_EQ(service->Create<BasePanel>(bare), nullptr);
    EXPECT_TRUE(tw.LogContains("made no panel", platform::LogLevel::Error));
    // The destroyed object is looked for only after a step, which gives its removal time to
    // happen.
    Step();
    EXPECT_EQ(platform::FindObjectByName("Bare"), nullptr);
}

TEST_F(PanelServiceTest, ShowHideAndVisibilityByType) {
    service->Hide<HiddenPanel>();  // none registered: nothing happens
    EXPECT_FALSE(service->IsVisible<HiddenPanel>());
    EXPECT_FALSE(service->IsAnyVisible());
    platform::Ref<HiddenPanel> panel = service->Create<HiddenPanel>();
    ASSERT_TRUE(panel);
    service->Show<HiddenPanel>();
    tw.StepSeconds(0.2);
    EXPECT_TRUE(service->IsVisible<HiddenPanel>());
    EXPECT_TRUE(service->IsAnyVisible());
    service->Hide<HiddenPanel>();
    tw.StepSeconds(0.2);
    EXPECT_FALSE(service->IsAnyVisible());
}

TEST_F(PanelServiceTest, AddingTwiceKeepsOneEntry) {
    platform::Ref<HiddenPanel> panel = service->Create<HiddenPanel>();
    // Create has already registered the panel, so this is the second Add and must change nothing.
    service->Add(panel.Get());
    EXPECT_EQ(service->Panels().size(), 1u);
    service->Remove(panel.Get());
    EXPECT_TRUE(service->Panels().empty());
}

TEST_F(PanelServiceTest, PanelDestroyedAfterTheRegistryRemovesNothingAndRaisesNothing) {
    platform::Ref<HiddenPanel> panel = service->Create<HiddenPanel>();
    // Registry and panel go down together here. A message about a missing service would mean that
    // the panel asked for the registry after it was gone.
    platform::Destroy(service->gameObject());
    Step();
    EXPECT_FALSE(Kesto::HasService<PanelService>());
    EXPECT_FALSE(panel) << "the panel lived under the registry's canvas";
    EXPECT_FALSE(tw.LogContains("There is no service like"));
}

TEST_F(PanelServiceTest, HiddenPanelShownTwiceHidesAfterEachShowing) {
    platform::Ref<HiddenPanel> panel = service->Create<HiddenPanel>();
    int disappearRequests = 0;
    panel->SetOnPreDisappear([&] { ++disappearRequests; });
    panel->Appear();
    // Each showing starts its own 10 s countdown and the second does not cancel the first. They
    // end shortly after 10 s and 14 s, so one request is counted at 10.5 s and two at 14.5 s. The
    // second counts although the panel has been told to hide before.
    tw.StepSeconds(4);
    panel->Appear();
    tw.StepSeconds(6.5);
    EXPECT_EQ(disappearRequests, 1);
    tw.StepSeconds(4);
    EXPECT_EQ(disappearRequests, 2);
}

TEST_F(PanelServiceTest, HiddenPanelDestroyedBeforeItsTimeIsForgotten) {
    platform::Ref<HiddenPanel> panel = service->Create<HiddenPanel>();
    panel->Appear();
    tw.StepSeconds(1);
    platform::Destroy(panel->gameObject());
    // Runs to 11 s in total, past the moment the countdown would have ended, so a wait that
    // outlived its panel would have shown itself by now.
    tw.StepSeconds(10);
    EXPECT_FALSE(tw.LogContains("", platform::LogLevel::Error));
}

}  // namespace
}  // namespace game
