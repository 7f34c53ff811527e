// Shows the framework's own popups on the framework UI canvas: finds a popup's template
// by its exact type, makes it through the container, places and animates it, and keeps
// the list of open popups until each announces its close.
#pragma once

#include <memory>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "framework/popups/kesto_popup.h"
#include "platform/async/task.h"
#include "platform/core/component.h"
#include "platform/core/connection.h"
#include "platform/core/object.h"
#include "platform/core/template.h"
#include "platform/di/i_injectable.h"
#include "platform/di/signal_bus.h"

namespace framework {

class KestoPopupOnCloseSignal;

class KestoPopupHandler : public platform::Component, public platform::IInjectable {
  public:
    static constexpr std::string_view TAG = "KestoPopupHandler";
    static constexpr float kShowAnimationDuration = 0.25f;

    // A popup template with the exact type of the popup it makes (empty: no template).
    struct PopupTemplate {
        platform::Template popupTemplate;
        std::type_index type = typeid(void);

        template <class T>
        static PopupTemplate Of(platform::Template tmpl) {
            static_assert(std::is_base_of_v<KestoPopup, T>,
                          "a framework popup derives from KestoPopup");
            return {std::move(tmpl), typeid(T)};
        }
        explicit operator bool() const { return static_cast<bool>(popupTemplate); }
    };

    struct Settings {
        // Every popup is placed under it.
        platform::Ref<platform::Transform> transform;
        std::vector<PopupTemplate> popupTemplates;
    };

    Settings settings;

    void Construct(std::shared_ptr<platform::SignalBus> signalBus,
                   std::shared_ptr<KestoPopup::Factory> kestoPopupFactory);
    void Inject(platform::Container& container) override;

    // Shows the first listed template whose type is exactly T (a derived type does not
    // match); logs an error when there is none.
    template <class T>
    void Show(float delay) {
        for (const PopupTemplate& entry : settings.popupTemplates) {
            if (entry && entry.type == std::type_index(typeid(T))) {
                Show(entry.popupTemplate, delay);
                return;
            }
        }
        LogMissingTemplate(typeid(T));
    }
    // Makes the popup now and animates it in after `delay` seconds of scaled time.
    void Show(const platform::Template& popupTemplate, float delay);

    // Closes the first open popup whose type is exactly T; true when one was closed.
    template <class T>
    bool Hide() {
        for (const platform::Ref<KestoPopup>& entry : activePopups_) {
            KestoPopup* popup = entry.Get();
            if (popup && typeid(*popup) == typeid(T)) {
                popup->Close();
                return true;
            }
        }
        return false;
    }
    // Closes every open popup, the last shown first.
    void CloseAllPopups();

    // Shown and not yet closed, in the order shown.
    const std::vector<platform::Ref<KestoPopup>>& ActivePopups() const { return activePopups_; }

  private:
    void OnKestoPopupOnCloseSignal(const KestoPopupOnCloseSignal& args);
    void LogMissingTemplate(const std::type_info& type) const;
    static platform::Task<void> StartAnimation(platform::Ref<KestoPopupHandler> self,
                                               platform::Ref<KestoPopup> popup, float delay);

    std::shared_ptr<platform::SignalBus> signalBus_;
    std::shared_ptr<KestoPopup::Factory> kestoPopupFactory_;
    std::vector<platform::Ref<KestoPopup>> activePopups_;
    platform::Connection closeSubscription_;
};

}  // namespace framework
