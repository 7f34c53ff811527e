// A visible motion of a panel (fade, size, scale, loading mask) started with the
// panel's appear and disappear transitions and polled by the panel until it ends.
#pragma once

#include <optional>

#include "platform/core/object.h"

namespace platform {
class CanvasGroup;
class RectTransform;
}  // namespace platform

namespace game {

class IPanel;

class IPanelExtension {
  public:
    virtual ~IPanelExtension() = default;

    virtual IPanel* Panel() const = 0;
    virtual platform::CanvasGroup* CanvasGroup() const = 0;
    virtual platform::RectTransform* PanelRect() const = 0;
    // Also the tween id of everything the extension animates.
    virtual platform::InstanceId InstanceID() const = 0;
    virtual bool IsInitialized() const = 0;
    virtual bool IsAppearing() const = 0;
    virtual bool IsDisappearing() const = 0;
    virtual float AppearDuration() const = 0;
    virtual float DisappearDuration() const = 0;
    virtual float AppearDelay() const = 0;
    virtual float DisappearDelay() const = 0;

    // Once only. Without a panel, the nearest one on this object or above it.
    virtual void Initialize(IPanel* iPanel) = 0;
    // A missing delay or duration takes the extension's own.
    virtual void Appear(std::optional<float> delay, std::optional<float> duration) = 0;
    virtual void Disappear(std::optional<float> delay, std::optional<float> duration) = 0;
};

}  // namespace game
