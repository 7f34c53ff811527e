// The key a target may carry: it spins while shown, and a tap that touches it collects one
// key through the run's key collector (never above the wallet's cap).
#pragma once

#include "game/gameplay/targets/i_clickable.h"
#include "platform/core/component.h"
#include "platform/core/object.h"

namespace game {

class IKeyCollector {
  public:
    virtual ~IKeyCollector() = default;
    virtual void PlayerCollectKey() = 0;
};

class ClickableKey final : public platform::Component, public IClickable {
  public:
    // Degrees a second, turning clockwise.
    static constexpr float kSpin = -60;

    platform::GameObject* ClickableObject() const override { return gameObject(); }
    void OnClickDown() override;
    void OnClickUp() override {}

    void Show(IKeyCollector* collector);
    void Hide();
    bool IsShown() const;

  private:
    IKeyCollector* collector_ = nullptr;
    platform::Ref<platform::Object> collectorLife_;
};

}  // namespace game
