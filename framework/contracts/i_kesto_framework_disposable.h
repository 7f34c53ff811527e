// Marks the framework services that the disposer tears down on a restart and at the end
// of the application. Dispose may run more than once (the container disposes its
// disposables too), so it must tolerate a second call.
#pragma once

#include "platform/core/i_disposable.h"

namespace framework {

class IKestoFrameworkDisposable : public virtual platform::IDisposable {};

}  // namespace framework
