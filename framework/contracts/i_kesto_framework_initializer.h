// The start-up runner as the gateway and the loading scene see it: readiness, the
// progress 0..1 of the loading steps, the label of the step running now, the run itself
// and its cancellation.
#pragma once

#include <string>

#include "platform/async/task.h"
#include "platform/reactive/i_read_only_reactive_property.h"

namespace framework {

class IKestoFrameworkInitializer {
  public:
    virtual ~IKestoFrameworkInitializer() = default;
    virtual bool IsReady() const = 0;
    virtual const platform::IReadOnlyReactiveProperty<float>& Progress() const = 0;
    // "Nothing" until the first step is taken.
    virtual std::string CurrentLoadingStepScreenName() const = 0;
    // Ends when every step has run (failed steps heal in the background), or with
    // OperationCanceledException when OnDispose cancels the run.
    virtual platform::Task<void> Init() = 0;
    virtual void OnDispose() = 0;
};

}  // namespace framework
