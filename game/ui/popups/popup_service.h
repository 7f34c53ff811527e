// Makes popups from their templates under the popup canvas, a new instance every time,
// answers for the live ones (the popups of the panel registry, the latest of a type
// first) and runs the home screen's conditional popup sequence: the ranked, capped
// conditions of the settings asset shown one after the other behind an input blocker.
#pragma once

#include <memory>
#include <optional>
#include <typeindex>
#include <vector>

#include "game/foundation/services/base_service.h"
#include "game/foundation/services/interface_ref.h"
#include "game/ui/panels/panel_service.h"
#include "game/ui/panels/panel_template.h"
#include "game/ui/popups/base_popup.h"
#include "game/ui/popups/i_popup.h"
#include "game/ui/popups/popup_condition_base.h"
#include "platform/async/cancellation_token_source.h"
#include "platform/async/task.h"
#include "platform/core/log.h"
#include "platform/core/template.h"
#include "platform/ui/canvas.h"

namespace platform {
class Container;
}

namespace game {

using PopupRef = InterfaceRef<IPopup>;

class PopupService final : public BaseService<PopupService> {
  public:
    // Waits of the sequence, in seconds of game time.
    static constexpr double kBlockerWait = 1.0;
    static constexpr double kStateWait = 1.5;

    // --- set by the scene's builder ---
    // For a type the first template made for it is used.
    std::vector<PanelTemplate> popupPrefabs;

    int ExecutionOrder() const override { return -99; }
    void Initialize() override;
    void DeInitialize() override;
    // Keeps the scene's container to instantiate templates with, as well as the records.
    void Inject(platform::Container& container) override;
    void SetContainer(std::shared_ptr<platform::Container> value) { container = std::move(value); }

    // The set canvas; else the one of the service's own object.
    platform::Canvas* Canvas();
    void SetCanvas(platform::Canvas* value) { canvas = value; }
    const std::vector<PanelTemplate>& PopupPrefabs() const { return popupPrefabs; }
    // The live popups in creation order; closed ones stay until they are destroyed.
    std::vector<PopupRef> Popups() const;

    template <class T>
    const platform::Template* GetPrefab() const {
        for (const PanelTemplate& t : popupPrefabs)
            if (t.IsA<T>() && t.objectTemplate)
                return &t.objectTemplate;
        return nullptr;
    }

    // A new popup (not shown yet) from the template, else the listed one of type T, under
    // the canvas, else Canvas(). Empty, with an error logged, when there is no template.
    template <class T>
    platform::Ref<T> Create(platform::Canvas* onCanvas = nullptr,
                            const platform::Template* objectTemplate = nullptr) {
        if (!objectTemplate)
            objectTemplate = GetPrefab<T>();
        return platform::Ref<T>(dynamic_cast<T*>(Instantiate(onCanvas, objectTemplate)));
    }
    // The same from any template; the popup it makes, whatever its type.
    platform::Ref<BasePopup> CreateFrom(const platform::Template* objectTemplate,
                                        platform::Canvas* onCanvas = nullptr) {
        return platform::Ref<BasePopup>(Instantiate(onCanvas, objectTemplate));
    }

    // Creates a popup of type T and makes it appear; nothing without a template.
    template <class T>
    platform::Ref<T> Show(std::optional<float> delay = std::nullopt,
                          std::optional<float> duration = std::nullopt) {
        platform::Ref<T> popup = Create<T>();
        if (popup)
            popup->Appear(delay, duration);
        return popup;
    }
    // The latest live popup of type T.
    template <class T>
    platform::Ref<T> Get() const {
        std::vector<PopupRef> live = Popups();
        for (auto it = live.rbegin(); it != live.rend(); ++it)
            if (T* popup = dynamic_cast<T*>(it->Get()))
                return platform::Ref<T>(popup);
        return {};
    }
    template <class T>
    void Hide(std::optional<float> delay = std::nullopt,
              std::optional<float> duration = std::nullopt) {
        if (platform::Ref<T> popup = Get<T>())
            popup->Disappear(delay, duration);
    }
    template <class T>
    bool IsVisible() const {
        platform::Ref<T> popup = Get<T>();
        return popup && popup->IsVisible();
    }
    bool IsAnyVisible() const;
    void HideAll(std::optional<float> delay = std::nullopt,
                 std::optional<float> duration = std::nullopt);

    // Cancels a running sequence (closing its popup and the blocker), then starts a new
    // one without waiting for it. An empty filter takes every condition type.
    void TryStartConditionalPopupSequence(std::vector<std::type_index> filter, int maxCount);
    // The conditions chosen by the last start, in showing order.
    const std::vector<std::shared_ptr<PopupConditionBase>>& FilteredConditions() const {
        return filteredConditions;
    }
    platform::Ref<BasePopup> CurrentConditionalPopup() const { return currentConditionalPopup; }

  private:
    BasePopup* Instantiate(platform::Canvas* onCanvas, const platform::Template* objectTemplate);
    void CancelSequence();
    // The ranked, tested and capped conditions, in showing order.
    static platform::Task<void> PrepareSequence(platform::Ref<PopupService> self,
                                                std::vector<std::type_index> filter, int maxCount,
                                                platform::CancellationToken token);
    static platform::Task<void> RunSequence(platform::Ref<PopupService> self,
                                            std::vector<std::type_index> filter, int maxCount,
                                            platform::CancellationToken token);

    platform::Ref<platform::Canvas> canvas;
    std::shared_ptr<platform::Container> container;
    std::vector<std::shared_ptr<PopupConditionBase>> filteredConditions;
    std::optional<platform::CancellationTokenSource> sequenceSource;
    platform::Ref<BasePopup> currentConditionalPopup;
};

}  // namespace game
