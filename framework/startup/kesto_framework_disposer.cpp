/*
 * Runs the teardown in two phases that the caller drives: BeforeDispose visits the records only,
 * then Dispose visits the framework services followed by the records. Each call goes through one
 * guard that turns an exception into a logged error, so the targets after it still get their turn.
 */
#include "framework/startup/kesto_framework_disposer.h"

#include <exception>
#include <typeinfo>

#include <fmt/format.h>

#include "framework/logging/kesto_log.h"
#include "platform/async/task_exceptions.h"
#include "platform/di/container.h"

namespace framework {
namespace {

// typeid is applied to the reference, and both interfaces are polymorphic, so the log names the
// concrete class behind the pointer.
template <class T, class F>
void Guarded(T& target, std::string_view what, F&& call) {
    try {
        call();
    } catch (...) {
        KestoLog::LogE(
            KestoFrameworkDisposer::TAG,
            fmt::format("Error in {} of {}: {}", what, platform::detail::TypeName(typeid(target)),
                        platform::DescribeFailure(std::current_exception())));
    }
}

}  // namespace

KestoFrameworkDisposer::KestoFrameworkDisposer(
    std::vector<std::shared_ptr<IKestoFrameworkDisposable>> kestoFrameworkDisposables,
    std::vector<std::shared_ptr<IKestoDisposable>> kestoDisposables)
    : kestoFrameworkDisposables_(std::move(kestoFrameworkDisposables)),
      kestoDisposables_(std::move(kestoDisposables)) {}

void KestoFrameworkDisposer::BeforeDispose() {
    for (auto& record : kestoDisposables_) {
        // A null entry is passed over, as it must not be dereferenced below.
        if (!record)
            continue;
        IKestoDisposable& target = *record;
        Guarded(target, "BeforeDispose", [&] { target.BeforeDispose(); });
    }
}

void KestoFrameworkDisposer::Dispose() {
    for (auto& service : kestoFrameworkDisposables_) {
        if (!service)
            continue;
        IKestoFrameworkDisposable& target = *service;
        Guarded(target, "Dispose", [&] { target.Dispose(); });
    }
    for (auto& record : kestoDisposables_) {
        if (!record)
            continue;
        IKestoDisposable& target = *record;
        Guarded(target, "Dispose", [&] { target.Dispose(); });
    }
}

}  // namespace framework
