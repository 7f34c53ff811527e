// A disposable collection: disposes everything it holds at once, in the order added.
// Once disposed, whatever is added later is disposed at once.
#pragma once

#include <memory>
#include <vector>

#include "platform/core/connection.h"
#include "platform/core/i_disposable.h"

namespace platform {

class CompositeDisposable final : public IDisposable {
  public:
    CompositeDisposable() = default;
    CompositeDisposable(const CompositeDisposable&) = delete;
    CompositeDisposable& operator=(const CompositeDisposable&) = delete;
    ~CompositeDisposable() override = default;  // dropping it does not dispose

    // Held until disposed, then disconnected.
    void Add(Connection connection);
    void Add(std::shared_ptr<IDisposable> disposable);
    // Disposes and forgets what it holds; stays usable.
    void Clear();
    void Dispose() override;
    bool IsDisposed() const { return disposed_; }
    std::size_t Count() const { return items_.size(); }

  private:
    std::vector<std::shared_ptr<IDisposable>> items_;
    bool disposed_ = false;
};

}  // namespace platform
