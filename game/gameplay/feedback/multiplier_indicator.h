// The needle that swings over the multiplier slots; each slot it enters becomes the
// current multiplier, reported to the listeners.
#pragma once

#include "platform/core/component.h"
#include "platform/core/signal.h"
#include "platform/physics2d/trigger_listener2d.h"

namespace game {

class MultiplierIndicator final : public platform::Component, public platform::ITriggerListener2D {
  public:
    static constexpr float kSwingToX = 350;
    static constexpr float kSwingSeconds = 1;

    platform::Sink<int> OnMultiplyValueChanged() { return multiplyValueChanged.GetSink(); }

    // Swings between its start x and kSwingToX until stopped.
    void StartIndicator();
    // Stays where it is.
    void StopIndicator();

    void OnTriggerEnter2D(platform::Collider2D* other) override;

  private:
    platform::Signal<int> multiplyValueChanged;

  protected:
    void OnDestroy() override;
};

}  // namespace game
