// Marks a panel as a short-lived feedback (toast or badge), so the feedback service can
// tell its panels from the others.
#pragma once

namespace game {

class IFeedback {
  public:
    virtual ~IFeedback() = default;
};

}  // namespace game
