// An on-screen element shown and hidden as a unit (menu, popup, toast, hint, counter,
// loading screen), driven through its appear and disappear transitions.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "game/foundation/services/interface_ref.h"
#include "game/ui/panels/i_panel_extension.h"

namespace platform {
class Canvas;
class CanvasGroup;
class RectTransform;
}  // namespace platform

namespace game {

class IPanel;

using PanelRef = InterfaceRef<IPanel>;
using PanelExtensionRef = InterfaceRef<IPanelExtension>;
// A parameterless callback of a panel's transition; empty for none.
using PanelCallback = std::function<void()>;

class IPanel {
  public:
    virtual ~IPanel() = default;

    virtual bool IsInitialized() const = 0;
    virtual bool IsVisible() const = 0;
    virtual bool IsAppearing() const = 0;
    virtual bool IsDisappearing() const = 0;
    virtual platform::Canvas* Canvas() const = 0;
    virtual platform::CanvasGroup* CanvasGroup() const = 0;
    virtual platform::RectTransform* PanelRect() const = 0;
    virtual const std::vector<PanelRef>& Panels() const = 0;
    virtual const std::vector<PanelExtensionRef>& Extensions() const = 0;

    // One callback each; setting replaces the previous one.
    virtual const PanelCallback& OnPreAppear() const = 0;
    virtual void SetOnPreAppear(PanelCallback callback) = 0;
    virtual const PanelCallback& OnPostAppear() const = 0;
    virtual void SetOnPostAppear(PanelCallback callback) = 0;
    virtual const PanelCallback& OnPreDisappear() const = 0;
    virtual void SetOnPreDisappear(PanelCallback callback) = 0;
    virtual const PanelCallback& OnPostDisappear() const = 0;
    virtual void SetOnPostDisappear(PanelCallback callback) = 0;

    // Delay and duration go unchanged to the child panels and the extensions.
    virtual void Appear() = 0;
    virtual void Appear(float duration) = 0;
    virtual void AppearDelayed(float delay) = 0;
    virtual void Appear(std::optional<float> delay, std::optional<float> duration) = 0;
    virtual void Disappear() = 0;
    virtual void Disappear(float duration) = 0;
    virtual void DisappearDelayed(float delay) = 0;
    virtual void Disappear(std::optional<float> delay, std::optional<float> duration) = 0;

    virtual void SetActive(bool isActive) = 0;
    virtual void SetInteractable(bool isInteractable) = 0;
};

}  // namespace game
