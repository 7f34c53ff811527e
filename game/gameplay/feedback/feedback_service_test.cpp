/*
 * Covers creation, reuse, animation timing and content of the feedback badges, using small
 * code-built templates instead of a scene. The fixture adds the service to an object without a
 * canvas, so badges land on the panel fixture's canvas. Timing tests step the world to moments
 * just before and just after an expected change, and tell that a badge is gone by its reference
 * turning null.
 */
#include "game/gameplay/feedback/feedback_service.h"

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/gameplay/feedback/colored_text_feedback.h"
#include "game/gameplay/feedback/emoji_feedback.h"
#include "game/gameplay/feedback/text_feedback.h"
#include "game/gameplay/feedback/toast_feedback.h"
#include "game/ui/panels/panel_test_fixture.h"
#include "platform/core/random.h"
#include "platform/ui/canvas_group.h"

namespace game {
namespace {

// A feedback object as a scene template lays it out: the panel with an animated content
// child holding its text (and image).
template <class T>
platform::Template FeedbackTemplate(std::string name) {
    // The builder captures the name by value, so it can run long after this function has returned.
    return {name, [name] {
                auto* go = platform::GameObject::Create(name);
                auto* child = platform::GameObject::Create("Content", go->transform());
                platform::RectTransform::Of(child);
                auto* text = child->AddComponent<platform::Text>();
                auto* image = child->AddComponent<platform::Image>();
                T* feedback = BasePanel::AddTo<T>(go);
                feedback->content = child->transform();
                // These branches are resolved at compile time, because the fields they set exist
                // only on some feedback types. They are separate checks so that a type matching
                // several gets every field.
                if constexpr (std::is_base_of_v<TextFeedback, T>)
                    feedback->textLabel = text;
                if constexpr (std::is_base_of_v<ToastFeedback, T>)
                    feedback->notificationTMP = text;
                if constexpr (std::is_base_of_v<EmojiFeedback, T>) {
                    feedback->image = image;
                    // An entry with a null sprite; the emoji test replaces this list with its own.
                    feedback->emojiSprites = {{nullptr, EmojiType::HeartEyes}};
                }
                return go;
            }};
}

class FeedbackServiceTest : public testing::PanelTest {
  protected:
    // The panel fixture goes first, as it supplies the canvas that the tests compare against.
    void SetUp() override {
        PanelTest::SetUp();
        world().BeginConstruction();
        feedbacks = platform::GameObject::Create("Feedbacks")->AddComponent<FeedbackService>();
        world().EndConstruction();
        // Order matters: with two toast templates, Create must pick "Toast A". There is
        // deliberately no emoji template, which the missing-template test needs.
        feedbacks->feedbackTemplates = {
            PanelTemplate::Of<TextFeedback>(FeedbackTemplate<TextFeedback>("Text")),
            PanelTemplate::Of<ToastFeedback>(FeedbackTemplate<ToastFeedback>("Toast A")),
            PanelTemplate::Of<ToastFeedback>(FeedbackTemplate<ToastFeedback>("Toast B")),
        };
    }

    bool Alive(const platform::Ref<BaseFeedback>& feedback) const {
        return feedback.Get() != nullptr;
    }

    FeedbackService* feedbacks = nullptr;
};

TEST_F(FeedbackServiceTest, CreatesFromTheFirstMatchingTemplateOnThePanelCanvasOnTop) {
    platform::Ref<ToastFeedback> first = feedbacks->Create<ToastFeedback>();
    ASSERT_TRUE(first.Get());
    EXPECT_EQ(first->gameObject()->name(), "Toast A");
    EXPECT_EQ(first->transform()->parent(), canvas->transform()) << "no canvas of its own";
    platform::Ref<TextFeedback> text = feedbacks->Create<TextFeedback>();
    ASSERT_TRUE(text.Get());
    // The last index among the canvas's children means drawn on top, above the toast created
    // earlier.
    EXPECT_EQ(text->transform()->GetSiblingIndex(),
              static_cast<int>(canvas->transform()->children().size()) - 1);
    EXPECT_EQ(feedbacks->Get<ToastFeedback>().Get(), first.Get());
    EXPECT_EQ(feedbacks->Feedbacks().size(), 2u);
    EXPECT_FALSE(first->IsVisible()) << "created, not shown";
}

TEST_F(FeedbackServiceTest, AMissingTemplateIsLoggedAndGivesNone) {
    EXPECT_FALSE(feedbacks->Create<EmojiFeedback>().Get());
    EXPECT_TRUE(tw.LogContains("EmojiFeedback is missing", platform::LogLevel::Error));
    // Show must cope with the empty reference that Create returns, and leave no half-made object
    // behind.
    feedbacks->Show<EmojiFeedback>();
    EXPECT_TRUE(feedbacks->Feedbacks().empty());
}

// Every value set below differs from its default, so a field that is not reset shows up. OnSpawn
// reaches the text default through the virtual SetDefaults.
TEST_F(FeedbackServiceTest, SetDefaultsRestoresEveryField) {
    platform::Ref<TextFeedback> badge = feedbacks->Create<TextFeedback>();
    ASSERT_TRUE(badge.Get());
    badge->SetDuration(1);
    badge->SetScale(3);
    badge->SetRotationAngle(-10);
    badge->SetRotationRepeat(2);
    badge->SetAppearPosition({5, 5});
    badge->SetDisappearPosition({1, 1});
    badge->SetHasFadeOnDisappear(false);
    badge->SetText("Great!");
    badge->CanvasGroup()->SetAlpha(0.2f);
    badge->content->SetLocalScale({1, 1, 1});
    badge->OnSpawn();
    EXPECT_FLOAT_EQ(badge->Duration(), 0.25f);
    EXPECT_FLOAT_EQ(badge->Scale(), 1);
    EXPECT_FLOAT_EQ(badge->RotationAngle(), 30);
    EXPECT_EQ(badge->RotationRepeat(), 5);
    EXPECT_EQ(badge->AppearPosition(), platform::Vector2(0, 0));
    EXPECT_EQ(badge->DisappearPosition(), platform::Vector2(0, 50));
    EXPECT_TRUE(badge->HasFadeOnDisappear());
    EXPECT_EQ(badge->Text(), "Feedback");
    EXPECT_FLOAT_EQ(badge->CanvasGroup()->alpha(), 1);
    EXPECT_FLOAT_EQ(badge->content->localScale().x, 0);
}

// Records eight draws, rewinds the generator and expects the badges to repeat them. This holds
// only while creating and showing a badge takes exactly one draw in total; another draw anywhere
// in that path shifts the signs.
TEST_F(FeedbackServiceTest, TheWobbleSignFollowsTheSeededDraws) {
    constexpr int kSeed = 1234;
    constexpr int kBadges = 8;
    platform::Random::InitState(kSeed);
    std::vector<bool> flips;
    for (int i = 0; i < kBadges; ++i)
        flips.push_back(platform::Random::Range(0, 2) == 1);
    // Both outcomes must occur among the eight draws, or the test could pass with a sign that
    // never changes.
    ASSERT_NE(std::count(flips.begin(), flips.end(), true), 0);
    ASSERT_NE(std::count(flips.begin(), flips.end(), false), 0);

    platform::Random::InitState(kSeed);
    for (int i = 0; i < kBadges; ++i) {
        platform::Ref<TextFeedback> badge = feedbacks->Create<TextFeedback>();
        ASSERT_TRUE(badge.Get());
        badge->Appear();
        // Read after Appear, because the sign is chosen while the badge prepares to appear.
        EXPECT_FLOAT_EQ(badge->RotationAngle(), flips[static_cast<std::size_t>(i)] ? -30 : 30)
            << "badge " << i;
    }
}

// The two times bracket the moment at which the sequence completes and the badge removes itself.
struct BadgeCase {
    const char* name;
    bool fade;
    double hiddenBy;  // seconds: gone after this
    double aliveAt;   // seconds: still there
};

class BadgeTimelineTest : public FeedbackServiceTest,
                          public ::testing::WithParamInterface<BadgeCase> {};

TEST_P(BadgeTimelineTest, PopsWobblesAndEndsAsConfigured) {
    const BadgeCase& c = GetParam();
    // Held as the base type, since that is what Alive takes.
    platform::Ref<BaseFeedback> badge(feedbacks->Create<TextFeedback>().Get());
    ASSERT_TRUE(badge.Get());
    badge->SetHasFadeOnDisappear(c.fade);
    badge->Appear();
    // Taken after Appear so that it includes the random sign.
    const float angle = badge->RotationAngle();
    platform::Transform* content = badge->content.Get();
    // The pop-in lasts 0.25 s, so at 0.3 s the scale has settled.
    tw.StepSeconds(0.3);
    EXPECT_NEAR(content->localScale().x, 1, 0.05f) << "popped in";
    // The fade and drift run from 0.25 s to 0.75 s and are complete by 0.8 s, while the wobble is
    // still going.
    tw.StepSeconds(0.5);  // 0.8 s
    if (c.fade) {
        EXPECT_FLOAT_EQ(badge->CanvasGroup()->alpha(), 0);
        auto* rect = platform::RectTransform::Of(content->gameObject());
        EXPECT_NEAR(rect->anchoredPosition().y, 50, 0.5f);
    } else {
        EXPECT_FLOAT_EQ(badge->CanvasGroup()->alpha(), 1);
    }
    // The 0.8 s already stepped is subtracted, which brings the clock to aliveAt.
    tw.StepSeconds(c.aliveAt - 0.8);
    ASSERT_TRUE(Alive(badge));
    if (c.fade) {
        // Multiplying by -angle makes the check independent of the random sign: with an angle of
        // 30 it asks for more than 20 degrees on the opposite side. At 1.45 s the fifth loop is
        // 80% done and the rotation is about -24, giving roughly 728 against 600.
        EXPECT_GT(content->localRotation() * -angle, 20 * 30)
            << "an odd number of yoyo loops ends at the far side";
    }
    tw.StepSeconds(c.hiddenBy - c.aliveAt);
    // One more step gives the destruction requested at the end time a chance to take effect.
    Step();
    EXPECT_FALSE(Alive(badge));
}

// Fading ends at 0.25 + 5 x 0.25 = 1.5 s, between 1.45 and 1.55. The upright ending adds 0.125 +
// 0.25 for 1.875 s, between 1.8 and 1.93.
INSTANTIATE_TEST_SUITE_P(Endings, BadgeTimelineTest,
                         ::testing::Values(BadgeCase{"FadesAndDrifts", true, 1.55, 1.45},
                                           BadgeCase{"TurnsUprightAndShrinks", false, 1.93, 1.8}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ToastCase {
    const char* name;
    float wait;
};

class ToastTimingTest : public FeedbackServiceTest,
                        public ::testing::WithParamInterface<ToastCase> {};

TEST_P(ToastTimingTest, RisesFadesAfterItsWaitAndHidesAtOneSecondPlusTheWait) {
    const float w = GetParam().wait;
    platform::Ref<ToastFeedback> toast = feedbacks->Create<ToastFeedback>();
    ASSERT_TRUE(toast.Get());
    toast->SetText("Get More Keys First", 130)->SetWaitDuration(w);
    toast->Appear();
    // A second reference of the base type for Alive; the typed one is needed for the toast's own
    // members.
    platform::Ref<BaseFeedback> ref(toast.Get());
    EXPECT_TRUE(toast->Canvas()->overrideSorting());
    EXPECT_EQ(toast->Canvas()->sortingLayerName(), "UI");
    EXPECT_EQ(toast->Canvas()->sortingOrder(), 201);
    EXPECT_FLOAT_EQ(toast->notificationTMP->fontSize(), 130);

    tw.StepSeconds(w - 0.03);
    EXPECT_FLOAT_EQ(toast->CanvasGroup()->alpha(), 1) << "not fading before its wait";
    tw.StepSeconds(0.13);  // w + 0.1
    // The bounds only ask that the fade is under way, without tying the test to its easing curve.
    EXPECT_GT(toast->CanvasGroup()->alpha(), 0.05f);
    EXPECT_LT(toast->CanvasGroup()->alpha(), 0.95f);
    tw.StepSeconds(0.13);  // w + 0.23
    EXPECT_FLOAT_EQ(toast->CanvasGroup()->alpha(), 0);
    // Stops 0.05 s short of the end: the toast is transparent by now but must still exist, with
    // its rise all but finished.
    tw.StepSeconds(1 - 0.23 - 0.05);  // 1 + w - 0.05
    EXPECT_TRUE(Alive(ref));
    EXPECT_GT(toast->content->localPosition().y, 199);
    tw.StepSeconds(0.1);
    Step();
    EXPECT_FALSE(Alive(ref));
}

INSTANTIATE_TEST_SUITE_P(Waits, ToastTimingTest,
                         ::testing::Values(ToastCase{"Default", 0.3f}, ToastCase{"OneSecond", 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// Index 1 is the first one past a list of one. It must log an error and leave the material set by
// index 0 in place.
TEST_F(FeedbackServiceTest, ToastMaterialOutsideTheListIsLoggedAndKept) {
    platform::Ref<ToastFeedback> toast = feedbacks->Create<ToastFeedback>();
    ASSERT_TRUE(toast.Get());
    auto material = std::make_shared<platform::Material>();
    toast->fontMaterials = {material};
    toast->SetMaterial(0);
    EXPECT_EQ(toast->notificationTMP->sharedMaterial(), material);
    toast->SetMaterial(1);
    EXPECT_EQ(toast->notificationTMP->sharedMaterial(), material);
    EXPECT_TRUE(tw.LogContains("no font material 1", platform::LogLevel::Error));
}

TEST_F(FeedbackServiceTest, EmojiShowsTheSpriteOfItsTypeAndNoneWithoutAnEntry) {
    feedbacks->feedbackTemplates.push_back(
        PanelTemplate::Of<EmojiFeedback>(FeedbackTemplate<EmojiFeedback>("Emoji")));
    platform::Sprite heart("heart", nullptr, {0, 0, 1, 1}, 100);
    // One type with an entry and one without; the null needs its cast so that both pairs have the
    // same type.
    for (auto [type, expected] : {std::pair{EmojiType::HeartEyes, &heart},
                                  std::pair{EmojiType::CryingFace, (platform::Sprite*)nullptr}}) {
        platform::Ref<EmojiFeedback> emoji = feedbacks->Create<EmojiFeedback>();
        ASSERT_TRUE(emoji.Get());
        emoji->emojiSprites = {{&heart, EmojiType::HeartEyes}};
        // A sprite is put in place beforehand, so the null expected for CryingFace proves that it
        // was cleared and not merely never set.
        emoji->image->SetSprite(&heart);
        emoji->SetEmoji(type);
        emoji->Appear();
        EXPECT_EQ(emoji->image->sprite(), expected);
    }
}

// The colour is checked right after Appear, but the spacing only after a wait, because it is
// tweened once the badge is shown.
TEST_F(FeedbackServiceTest, ColoredTextTakesItsColourAndSpreadsItsLetters) {
    feedbacks->feedbackTemplates.push_back(
        PanelTemplate::Of<ColoredTextFeedback>(FeedbackTemplate<ColoredTextFeedback>("Colored")));
    platform::Ref<ColoredTextFeedback> badge = feedbacks->Create<ColoredTextFeedback>();
    ASSERT_TRUE(badge.Get());
    badge->SetTextColor({1, 0.8f, 0, 1});
    badge->SetCharacterSpacing(12);
    badge->SetText("Perfect!");
    badge->Appear();
    EXPECT_EQ(badge->textLabel->text(), "Perfect!");
    EXPECT_FLOAT_EQ(badge->textLabel->color().g, 0.8f);
    // Well past the default 0.25 s spacing tween, yet before the badge removes itself at 1.5 s, so
    // the label can still be read.
    tw.StepSeconds(0.6);
    EXPECT_FLOAT_EQ(badge->textLabel->characterSpacing(), 12);
}

}  // namespace
}  // namespace game
