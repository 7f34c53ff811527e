// The arc that cracks: each tap takes one hit of health and scores, showing the next
// stage; the tap after the last crack shatters it. Its health is its kind (ice 1 to
// iron 4), so it takes health + 1 taps.
#pragma once

#include <vector>

#include "game/gameplay/targets/breakable_skin_set.h"
#include "game/gameplay/targets/target_base.h"

namespace platform {
class Collider2D;
class ParticleSystem;
class Transform;
}  // namespace platform

namespace game {

class TargetBreakable final : public TargetBase {
  public:
    static constexpr float kHideDelaySeconds = 1.5f;

    TargetBreakable() { type = TargetType::Breakable; }
    void AssignData(const TargetData& data, const TargetAreaData& areaData) override;
    void OnClickDown() override { TakeDamage(); }
    void OnClickUp() override {}
    // Also cancels a pending hide, so a target handed to a new run stays.
    void Cleanup() override;
    void Hide() { Cleanup(); }
    void AssignSprites(std::vector<BreakableStage> stages);
    void TakeDamage();

    // Raised by each tap that cracks the target but does not shatter it.
    platform::Sink<TargetBreakable*> OnTargetCrack() { return onTargetCrack.GetSink(); }

    bool IsBroken() const { return isBroken; }
    const TargetData& Data() const { return data; }
    const std::vector<BreakableStage>& Stages() const { return sprites; }

    void SetLooks(BreakableSkinSet skinSet, platform::ParticleSystem* shatter,
                  platform::ParticleSystem* crack, platform::Collider2D* collider);

  protected:
    void Awake() override;

  private:
    void ShowStage(int stage);
    void Break();

    platform::Signal<TargetBreakable*> onTargetCrack;
    BreakableSkinSet set;
    platform::ParticleSystem* shatterParticle = nullptr;
    platform::ParticleSystem* crackParticle = nullptr;
    platform::Collider2D* col2D = nullptr;
    std::vector<BreakableStage> sprites;
    TargetData data;
    bool isBroken = false;
    platform::Color leafColor{0.45f, 0.75f, 0.35f, 1};
    int startHealth = 0;
};

}  // namespace game
