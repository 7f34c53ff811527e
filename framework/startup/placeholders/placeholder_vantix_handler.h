// PLACEHOLDER for the backend SDK's life cycle until the backend layer provides it:
// starts at once (or after the SDK script's "initDelaySeconds" of its "vantix" section, in
// real seconds); a restart request is passed on to its subscribers.
#pragma once

#include "framework/contracts/i_kesto_framework_disposable.h"
#include "framework/contracts/i_vantix_handler_initializer.h"
#include "framework/contracts/i_vantix_handler_provider.h"
#include "platform/async/tasks.h"
#include "platform/core/signal.h"
#include "platform/di/deps.h"
#include "sdk/sdk_script.h"

namespace framework {

class PlaceholderVantixHandler final : public IVantixHandlerProvider,
                                       public IVantixHandlerInitializer,
                                       public IKestoFrameworkDisposable {
  public:
    using Interfaces = platform::TypeList<IVantixHandlerProvider, IVantixHandlerInitializer,
                                          IKestoFrameworkDisposable>;

    bool IsReady() const override { return isReady_; }
    platform::Task<void> InitAsync() override {
        const double delay = sdk::SdkScript::Seconds("vantix", "initDelaySeconds");
        if (delay > 0)
            co_await platform::Tasks::DelayUnscaled(delay);
        isReady_ = true;
    }
    void Dispose() override {}

    void OnApplicationPaused(bool /*paused*/) override {}
    void RestartFromSplashScreen() override { restartFromSplashScreenAction_.Emit(); }
    platform::Sink<> RestartFromSplashScreenAction() override {
        return restartFromSplashScreenAction_.GetSink();
    }

  private:
    bool isReady_ = false;
    platform::Signal<> restartFromSplashScreenAction_;
};

}  // namespace framework
