// Makes tutorial hints from their templates on demand; the hints destroy themselves when
// they have faded out, and the live ones are the hint panels of the registry.
#pragma once

#include <vector>

#include "game/foundation/services/base_service.h"
#include "game/foundation/services/kesto.h"
#include "game/ui/panels/panel_service.h"
#include "game/ui/panels/panel_template.h"
#include "game/ui/tutorial/base_hand_tutorial.h"
#include "platform/core/log.h"
#include "platform/core/objects.h"
#include "platform/ui/canvas.h"

namespace game {

class TutorialService final : public BaseService<TutorialService> {
  public:
    // --- set by the scene's builder ---
    std::vector<PanelTemplate> handTutorialPrefabs;

    int ExecutionOrder() const override { return -99; }
    void Initialize() override;

    const std::vector<PanelTemplate>& HandTutorialPrefabs() const { return handTutorialPrefabs; }
    // The set canvas, else the one of the service's own object.
    platform::Canvas* Canvas();
    void SetCanvas(platform::Canvas* value) { canvas = value; }

    // A new hint (not shown yet) from the template, else the first listed one of type T,
    // under the canvas, else Canvas(), else the panel canvas. Empty, with an error, when
    // there is no template.
    template <class T>
    platform::Ref<T> Create(platform::Canvas* onCanvas = nullptr,
                            const platform::Template* objectTemplate = nullptr) {
        if (!objectTemplate)
            for (const PanelTemplate& t : handTutorialPrefabs)
                if (t.IsA<T>() && t.objectTemplate) {
                    objectTemplate = &t.objectTemplate;
                    break;
                }
        return platform::Ref<T>(dynamic_cast<T*>(Instantiate(onCanvas, objectTemplate)));
    }

  private:
    BaseHandTutorial* Instantiate(platform::Canvas* onCanvas,
                                  const platform::Template* objectTemplate);

    platform::Ref<platform::Canvas> canvas;
};

}  // namespace game
