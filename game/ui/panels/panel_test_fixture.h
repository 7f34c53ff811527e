// Test support for the panel tests: a fresh world with a panel registry on a root
// canvas, and builders of panels with their extensions.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/ui/panels/base_panel.h"
#include "game/ui/panels/fade_panel_extension.h"
#include "game/ui/panels/mask_fade_panel_extension.h"
#include "game/ui/panels/panel_service.h"
#include "platform/core/game_object.h"
#include "platform/testing/test_world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace game::testing {

// Writes every hook, callback and state notification of a panel into a shared log.
class ProbePanel : public BasePanel {
  public:
    std::vector<std::string>* trace = nullptr;

  protected:
    void Note(const char* what) {
        if (trace)
            trace->push_back(what);
    }
    void PreAppear() override { Note("PreAppear"); }
    void PostAppear() override { Note("PostAppear"); }
    void PreDisappear() override { Note("PreDisappear"); }
    void PostDisappear() override { Note("PostDisappear"); }
};

// A plain component to host routines on another object.
class RoutineHost : public platform::Component {};

class PanelTest : public platform::testing::WorldTest {
  protected:
    void SetUp() override {
        world().BeginConstruction();
        platform::GameObject* go = platform::GameObject::Create("Panels");
        platform::RectTransform::Of(go);
        go->AddComponent<platform::CanvasScaler>();
        canvas = go->AddComponent<platform::Canvas>();
        service = go->AddComponent<PanelService>();
        world().EndConstruction();
    }

    // A panel of type T on a new object under the registry's canvas, with a fade on its
    // own object when asked; `configure` runs before anything on it comes alive.
    template <class T>
    T* MakePanel(const std::string& name, bool withFade = true,
                 FadePanelExtension** fadeOut = nullptr,
                 const std::function<void(T*)>& configure = {}) {
        world().BeginConstruction();
        platform::GameObject* go = platform::GameObject::Create(name, canvas->transform());
        FadePanelExtension* fade =
            withFade ? BasePanelExtension::AddTo<FadePanelExtension>(go) : nullptr;
        T* panel = BasePanel::AddTo<T>(go);
        if (configure)
            configure(panel);
        world().EndConstruction();
        if (fadeOut)
            *fadeOut = fade;
        return panel;
    }

    // A loading mask with its three images under the panel's object, listed as one of
    // the panel's extensions. For `configure`, inside a panel's construction.
    static MaskFadePanelExtension* AddMask(BasePanel* panel) {
        platform::GameObject* go = panel->gameObject();
        auto image = [&](const char* name) {
            platform::GameObject* child = platform::GameObject::Create(name, go->transform());
            platform::RectTransform::Of(child);
            return child->AddComponent<platform::Image>();
        };
        platform::GameObject* maskObject = platform::GameObject::Create("Mask", go->transform());
        platform::RectTransform::Of(maskObject);
        auto* mask = maskObject->AddComponent<MaskFadePanelExtension>();
        mask->backgroundImage = image("Background");
        mask->loadingImage = image("Loading");
        mask->coloredLoadingImage = image("ColoredLoading");
        panel->extensions.emplace_back(mask);
        return mask;
    }

    platform::Canvas* canvas = nullptr;
    PanelService* service = nullptr;
};

}  // namespace game::testing
