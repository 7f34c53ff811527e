// The registry of live panels: panels add themselves at creation and leave at
// destruction; it creates panels from templates under its canvas and shows, hides and
// queries them by type (always the one registered last).
#pragma once

#include <optional>
#include <vector>

#include "game/foundation/scenes/i_loading_screen.h"
#include "game/foundation/services/base_service.h"
#include "game/ui/panels/base_panel.h"
#include "game/ui/panels/i_panel.h"
#include "game/ui/panels/panel_template.h"
#include "platform/core/object.h"
#include "platform/core/objects.h"
#include "platform/core/template.h"
#include "platform/ui/canvas.h"

namespace game {

class PanelService final : public BaseService<PanelService>, public ILoadingScreenSource {
  public:
    // Set by the scene's builder.
    std::vector<PanelTemplate> panelTemplates;

    int ExecutionOrder() const override { return -99; }
    void Initialize() override;

    // The canvas panels are created under: the one of the service's own object.
    platform::Canvas* Canvas();
    const std::vector<PanelTemplate>& PanelTemplates() const { return panelTemplates; }
    // Registration order; entries of destroyed panels read empty until they leave.
    const std::vector<PanelRef>& Panels() const { return panels; }

    void Add(IPanel* panel);
    void Remove(IPanel* panel);

    // A new panel from the template (else the first of panelTemplates that is a T) under
    // the canvas (else Canvas()), drawn above its siblings; empty without a template.
    template <class T>
    platform::Ref<T> Create(platform::Canvas* canvas = nullptr,
                            const platform::Template* objectTemplate = nullptr);
    template <class T>
    platform::Ref<T> Create(const platform::Template& objectTemplate) {
        return Create<T>(nullptr, &objectTemplate);
    }

    // The panel of type T registered last, or empty.
    template <class T>
    platform::Ref<T> Get() const;
    template <class T>
    void Show(std::optional<float> delay = std::nullopt,
              std::optional<float> duration = std::nullopt) {
        if (platform::Ref<T> panel = Get<T>())
            panel->Appear(delay, duration);
    }
    template <class T>
    void Hide(std::optional<float> delay = std::nullopt,
              std::optional<float> duration = std::nullopt) {
        if (platform::Ref<T> panel = Get<T>())
            panel->Disappear(delay, duration);
    }
    template <class T>
    bool IsVisible() const {
        platform::Ref<T> panel = Get<T>();
        return panel && panel->IsVisible();
    }
    bool IsAnyVisible() const;
    // The panel registered last that is a loading screen, for the scene service.
    InterfaceRef<ILoadingScreen> LoadingScreen() override;

  private:
    // Instantiates under the canvas and puts it on top; the new object's panel, if any.
    IPanel* Instantiate(platform::Canvas* canvas, const platform::Template& objectTemplate);

    std::vector<PanelRef> panels;
    platform::Ref<platform::Canvas> canvas;
};

template <class T>
platform::Ref<T> PanelService::Create(platform::Canvas* onCanvas,
                                      const platform::Template* objectTemplate) {
    if (!objectTemplate) {
        for (const PanelTemplate& t : panelTemplates)
            if (t.objectTemplate && t.IsA<T>()) {
                objectTemplate = &t.objectTemplate;
                break;
            }
    }
    if (!onCanvas)
        onCanvas = Canvas();
    if (!objectTemplate)
        return {};
    return platform::Ref<T>(dynamic_cast<T*>(Instantiate(onCanvas, *objectTemplate)));
}

template <class T>
platform::Ref<T> PanelService::Get() const {
    for (auto it = panels.rbegin(); it != panels.rend(); ++it)
        if (T* panel = dynamic_cast<T*>(it->Get()))
            return platform::Ref<T>(panel);
    return {};
}

}  // namespace game
