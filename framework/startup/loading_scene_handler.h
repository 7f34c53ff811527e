// The loading screen's sequence: shows the start-up's progress and step labels on the
// first 80 % of the bar, then loads the main scene additively for the last 20 %, settles,
// may show the cold-start app-open ad, fades out and unloads its own scene.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/async/routine.h"
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/di/i_injectable.h"
#include "platform/reactive/composite_disposable.h"
#include "platform/tween/tween.h"

namespace platform {
class CanvasGroup;
class Text;
}  // namespace platform

namespace framework {

class IKestoFrameworkGateway;
class IKestoFrameworkInitializer;
class ProgressBar;

class LoadingSceneHandler : public platform::Component, public platform::IInjectable {
  public:
    static constexpr std::string_view TAG = "LoadingSceneHandler";
    static constexpr std::string_view kLoadingSceneText = "Loading scene";
    static constexpr std::string_view kDoneText = "Done";
    // Logged when the faded screen goes.
    static constexpr std::string_view kUnloadText = "Unloading the loading scene";
    // The start-up fills the bar up to here; the scene load fills the rest.
    static constexpr float kStartupShare = 0.8f;
    static constexpr int kSettleFrames = 10;
    // Seconds of scaled time an app-open ad may take to become available.
    static constexpr double kAppOpenAvailabilityWait = 5.0;
    static constexpr float kFadeDuration = 0.5f;

    // The name of the main scene.
    std::string sceneToLoad;
    // The label under the bar.
    platform::Ref<platform::Text> loadingText;
    // Seconds of real time the cold-start app-open ad may take to report back once shown;
    // a show that never reports back must not hold the loading screen.
    double appOpenShowTimeout = 30.0;

    void Construct(std::shared_ptr<IKestoFrameworkInitializer> kestoFrameworkInitializer,
                   std::shared_ptr<IKestoFrameworkGateway> gateway);
    void Inject(platform::Container& container) override;

    // The start-up's progress on the first 80 % of the bar, with the running step's label.
    void OnProgressChanged(float progress);

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    platform::Routine Run();
    platform::Routine LoadScene();
    platform::Routine ShowColdStartAppOpen();
    platform::Routine Hide();
    void SetLabel(std::string_view text);
    platform::CanvasGroup* Group();
    ProgressBar* Bar();

    platform::Ref<platform::CanvasGroup> canvasGroup_;
    platform::Ref<ProgressBar> progressBar_;
    platform::CompositeDisposable disposables_;
    platform::Tween tween_;
    std::shared_ptr<IKestoFrameworkInitializer> kestoFrameworkInitializer_;
    std::shared_ptr<IKestoFrameworkGateway> gateway_;
};

}  // namespace framework
