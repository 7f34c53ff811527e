// Base of the tutorial hints: an overlay with a hand (and its shadow) that taps, holds,
// slides or traces a figure, an optional text bubble, and the settings of its motion.
// It fades in at its next appear position, loops its motion until it disappears, then
// fades out and destroys itself.
//
// Sections: settings; appear positions; text; transitions; the loop.
#pragma once

#include <string>
#include <vector>

#include "game/ui/panels/base_panel.h"
#include "game/ui/tutorial/i_hand_tutorial.h"
#include "platform/async/routine.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/tween/ease.h"
#include "platform/tween/sequence.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace game {

// PingPong: the hand stays and loops; Restart: it fades in and out every loop.
enum class RepeatType { PingPong = 0, Restart = 1 };

class BaseHandTutorial : public BasePanel, public IHandTutorial {
  public:
    static constexpr float kFadeSeconds = 0.15f;
    static constexpr float kShadowAlpha = 0.25f;
    static constexpr float kBubbleScale = 1.35f;

    // --- set by the template ---
    platform::Ref<platform::Image> handImage;
    platform::Ref<platform::Image> shadowImage;
    platform::Ref<platform::RectTransform> handContainer;
    platform::Ref<platform::Image> textArea;  // the bubble; may be unset
    platform::Ref<platform::Text> textElement;

    // --- settings ---
    float Duration() const { return duration; }
    void SetDuration(float value) { duration = value; }
    float Scale() const { return scale; }
    void SetScale(float value) { scale = value; }
    float Rotation() const { return rotation; }
    void SetRotation(float value) { rotation = value; }
    float DelayBetweenLoops() const { return delayBetweenLoops; }
    void SetDelayBetweenLoops(float value) { delayBetweenLoops = value; }
    game::RepeatType RepeatType() const { return repeatType; }
    void SetRepeatType(game::RepeatType value) { repeatType = value; }
    const std::string& Text() const { return text; }
    void SetBubbleText(std::string value) { text = std::move(value); }
    platform::Vector2 TextOffset() const { return textOffset; }
    void SetTextOffset(platform::Vector2 value) { textOffset = value; }
    platform::Ease Ease() const { return ease; }
    void SetEase(platform::Ease value) { ease = value; }
    const std::vector<platform::Vector2>& AppearPositions() const { return appearPositions; }
    void SetAppearPositions(std::vector<platform::Vector2> value) {
        appearPositions = std::move(value);
    }
    bool AppearInOrder() const { return appearInOrder; }
    void SetAppearInOrder(bool value) { appearInOrder = value; }

    // --- appear positions ---
    // The next position: in order the index moves on first (so a list of several starts
    // at its second element), else a random one; (0, 0) for an empty list.
    platform::Vector2 AppearPosition();
    // Replaces the list with this one position.
    void SetAppearPosition(platform::Vector2 position) { appearPositions = {position}; }
    int CurrentPositionIndex() const { return currentPositionIndex; }

    // --- text ---
    // The bubble shows exactly when the text is not blank; it takes its size a frame
    // later, with a small punch when animated.
    void SetText(std::string targetText, bool withAnimation);

    // Reset for reuse: the motion stopped, the defaults back, the images refitted.
    void OnSpawn();
    void OnDespawn();

    // The id of the loop's tweens.
    const platform::RectTransform* LoopId() const { return handContainer.Get(); }

  protected:
    void Initialize() override;
    void OnDestroy() override;
    void PreAppear() override;
    void PreDisappear() override;

    virtual void SetDefaults();
    virtual void PlayHandAnimation(bool isFirst) = 0;
    virtual platform::Routine CRUpdateText(std::string targetText, bool withAnimation);

    // --- helpers of the loops ---
    void RefitImages();
    void StopLoop();
    // A new loop sequence: the container's tweens stopped and its scale reset; for a
    // later loop the move to `next` first; the hand shown as the repeat type says.
    platform::Sequence BeginLoop(bool isFirst, platform::Vector2 next);
    // Fades out a Restart loop, then plays the next loop when the sequence completes.
    void EndLoop(const platform::Sequence& sequence);
    platform::RectTransform* SelfRect() const { return PanelRect(); }
    platform::RectTransform* ShadowRect() const;
    void ShowBubble(bool show);
    void DestroyAfterFade();

    float duration = 1;
    float scale = 1;
    float rotation = 0;
    float delayBetweenLoops = 0.5f;
    game::RepeatType repeatType = game::RepeatType::PingPong;
    std::string text;
    platform::Vector2 textOffset{0, -150};
    platform::Ease ease = platform::Ease::InOutSine;
    std::vector<platform::Vector2> appearPositions{{0, 0}};
    bool appearInOrder = true;
    int currentPositionIndex = 0;

  private:
    static platform::Routine TextRoutine(platform::Ref<BaseHandTutorial> self,
                                         std::string targetText, bool withAnimation);
};

}  // namespace game
