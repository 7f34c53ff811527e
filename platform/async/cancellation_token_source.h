// The cancelling side: makes tokens, cancels them now or after a delay, links to parent
// tokens. Copies share one source.
#pragma once

#include <vector>

#include "platform/async/cancellation_token.h"
#include "platform/async/delay_type.h"

namespace platform {

class CancellationTokenSource {
  public:
    CancellationTokenSource();

    // Throws ObjectDisposedException after Dispose.
    CancellationToken Token() const;
    bool IsCancellationRequested() const;
    bool IsDisposed() const;

    // Throws ObjectDisposedException after Dispose; a second cancel does nothing.
    void Cancel();
    // Cancels once the delay has passed, checked at the scheduler tick; a later call
    // replaces the earlier delay.
    void CancelAfter(double seconds, DelayType type = DelayType::Scaled);
    // Releases the links to parents and any pending cancel-after; the tokens already
    // handed out keep their state but will never be cancelled by this source.
    void Dispose();

    // A source that is cancelled when any parent is (or at once if one already is).
    static CancellationTokenSource CreateLinkedTokenSource(
        const std::vector<CancellationToken>& parents);
    template <class... More>
    static CancellationTokenSource CreateLinkedTokenSource(const CancellationToken& a,
                                                           const CancellationToken& b,
                                                           const More&... more) {
        return CreateLinkedTokenSource(std::vector<CancellationToken>{a, b, more...});
    }

    bool operator==(const CancellationTokenSource& o) const { return state_ == o.state_; }

  private:
    std::shared_ptr<detail::CancelState> state_;
};

}  // namespace platform
