/*
 * Ends a group of subscriptions together. Connections are wrapped as disposables so that one list
 * holds both kinds; Clear empties that list, and Dispose does the same after closing the
 * collection to further storage.
 */
#include "platform/reactive/composite_disposable.h"

#include <utility>

namespace platform {

namespace {
class ConnectionDisposable final : public IDisposable {
  public:
    explicit ConnectionDisposable(Connection c) : connection_(std::move(c)) {}
    void Dispose() override { connection_.Disconnect(); }

  private:
    Connection connection_;
};
}  // namespace

void CompositeDisposable::Add(Connection connection) {
    Add(std::make_shared<ConnectionDisposable>(std::move(connection)));
}

void CompositeDisposable::Add(std::shared_ptr<IDisposable> disposable) {
    if (!disposable)
        return;
    if (disposed_) {
        disposable->Dispose();
        return;
    }
    items_.push_back(std::move(disposable));
}

void CompositeDisposable::Clear() {
    // Disposing may add to the collection: take the list first.
    std::vector<std::shared_ptr<IDisposable>> now = std::move(items_);
    items_.clear();
    for (auto& d : now)
        d->Dispose();
}

void CompositeDisposable::Dispose() {
    if (disposed_)
        return;
    // Set before Clear, so an item added by a running disposal is disposed at once instead of
    // staying in the list.
    disposed_ = true;
    Clear();
}

}  // namespace platform
