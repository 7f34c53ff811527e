// Tears the framework down on a restart and at the end of the application: every
// framework-disposable service in binding order, then the remote-config records. A
// service that fails to dispose is logged and the others are still disposed.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "framework/config/i_kesto_disposable.h"
#include "framework/contracts/i_kesto_framework_disposable.h"
#include "framework/contracts/i_kesto_framework_disposer.h"
#include "platform/di/deps.h"

namespace framework {

class KestoFrameworkDisposer final : public IKestoFrameworkDisposer {
  public:
    static constexpr std::string_view TAG = "KestoFrameworkDisposer";

    using Dependencies =
        platform::Deps<platform::All<IKestoFrameworkDisposable>, platform::All<IKestoDisposable>>;
    using Interfaces = platform::TypeList<IKestoFrameworkDisposer>;

    KestoFrameworkDisposer(
        std::vector<std::shared_ptr<IKestoFrameworkDisposable>> kestoFrameworkDisposables,
        std::vector<std::shared_ptr<IKestoDisposable>> kestoDisposables);

    void BeforeDispose() override;
    void Dispose() override;

  private:
    std::vector<std::shared_ptr<IKestoFrameworkDisposable>> kestoFrameworkDisposables_;
    std::vector<std::shared_ptr<IKestoDisposable>> kestoDisposables_;
};

}  // namespace framework
