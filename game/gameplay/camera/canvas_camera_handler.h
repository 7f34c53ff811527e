// Points the canvas on its object at the UI camera: the camera service's when one is
// running, else the first camera tagged "UICamera".
#pragma once

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"

namespace game {

class CanvasCameraHandler final : public platform::Component {
  protected:
    void Awake() override;

  private:
    platform::Ref<platform::Canvas> canvas;
    platform::Ref<platform::Camera> uiCamera;
};

}  // namespace game
