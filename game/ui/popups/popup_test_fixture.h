// Test support for the popup tests: a fresh 1080 x 1920 world with the panel registry
// and the popup service on their canvases, and popup templates that tell apart which
// template made an instance.
#pragma once

#include <string>
#include <vector>

#include "game/foundation/scenes/scene_view_parts.h"
#include "game/ui/panels/panel_service.h"
#include "game/ui/panels/panel_template.h"
#include "game/ui/popups/base_popup.h"
#include "game/ui/popups/popup_frame.h"
#include "game/ui/popups/popup_service.h"
#include "game/ui/popups/simple_popups_view.h"
#include "platform/ui/ui_test_fixture.h"

namespace game::testing {

// A popup that carries the name of the template that made it.
class MarkedPopup : public BasePopup {
  public:
    std::string madeBy;
};
// A popup that stays open when its backdrop is tapped.
class StubbornPopup final : public MarkedPopup {
  public:
    int backdropTaps = 0;
    void OnBackgroundTap() override { ++backdropTaps; }
};

template <class P>
PanelTemplate MarkedTemplate(std::string name, bool closesOnBackdrop = true) {
    return PanelTemplate::Of<P>({name, [name, closesOnBackdrop] {
                                     PopupFrameStyle style;
                                     style.closesOnBackdrop = closesOnBackdrop;
                                     style.cardSize = {600, 600};
                                     PopupFrame frame = BuildPopupFrame<P>(name.c_str(), style);
                                     static_cast<P*>(frame.popup)->madeBy = name;
                                     return frame.root;
                                 }});
}

class PopupTest : public platform::testing::UiTest {
  protected:
    void SetUp() override {
        SetScreen(1080, 1920);
        world().BeginConstruction();
        platform::GameObject* panels = scene_view::ScreenCanvas("PanelCanvas", 100);
        panels->AddComponent<PanelService>();
        platform::GameObject* popups = scene_view::ScreenCanvas("PopupCanvas", 200);
        service = popups->AddComponent<PopupService>();
        service->popupPrefabs = SimplePopupsView::All();
        service->popupPrefabs.push_back(MarkedTemplate<MarkedPopup>("First"));
        service->popupPrefabs.push_back(MarkedTemplate<MarkedPopup>("Second"));
        service->popupPrefabs.push_back(MarkedTemplate<StubbornPopup>("Stubborn"));
        world().EndConstruction();
        Step();
    }

    // Long enough for any popup's appear or disappear.
    void Settle() { tw.StepSeconds(0.6); }
    // A point on the dimmed backdrop, away from every card.
    bool TapBackdrop() { return Tap({40, 40}); }

    PopupService* service = nullptr;
};

}  // namespace game::testing
