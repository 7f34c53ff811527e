// Fades and switches a whole UI subtree: alpha, whether its controls can be used, and
// whether it takes taps at all. Groups multiply down the hierarchy unless one ignores
// its parents.
#pragma once

#include "platform/core/component.h"

namespace platform {

class GameObject;

class CanvasGroup : public Component {
  public:
    float alpha() const { return alpha_; }
    void SetAlpha(float a);
    bool interactable() const { return interactable_; }
    void SetInteractable(bool v) { interactable_ = v; }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool v) { blocksRaycasts_ = v; }
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool v) { ignoreParentGroups_ = v; }

    // The combined effect of every enabled group on the object and above it.
    static float EffectiveAlpha(const GameObject* go);
    static bool AllowsInteraction(const GameObject* go);
    static bool AllowsRaycasts(const GameObject* go);

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace platform
