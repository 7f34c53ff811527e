// The HTTP client of one world, over libcurl's multi interface: requests run without
// blocking the frame, and every answer is handed back on the main thread in the
// poll-input phase of a later frame, never inside Send. Only http and https URLs are
// taken (redirects included); TLS peers are verified.
//
//   Task<HttpResponse> sending = HttpClient::Current().SendAsync(request, token);
//   HttpResponse r = co_await sending;
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/async/cancellation_token.h"
#include "platform/async/task.h"
#include "platform/core/world_service.h"
#include "platform/net/http_request.h"
#include "platform/net/http_response.h"

namespace platform {

class World;

class HttpClient final : public WorldService {
  public:
    int PhaseOrder() const override { return service_order::kNetwork; }
    using Callback = std::function<void(const HttpResponse&)>;

    explicit HttpClient(World& world);
    ~HttpClient() override;
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    static HttpClient& Current();

    // Starts the request; done runs once with its outcome. A request that cannot be sent
    // (a URL that is not http or https, a header with a line break) is answered with
    // DataProcessingError the same way. The id serves Abort.
    std::uint64_t Send(HttpRequest request, Callback done);
    // The same as a task; cancelling the token aborts the transfer and cancels the task.
    Task<HttpResponse> SendAsync(HttpRequest request, CancellationToken token = {});
    // Ends the transfer; its callback then receives Canceled. False when it already ended.
    bool Abort(std::uint64_t id);
    std::size_t PendingCount() const { return transfers_.size(); }

    // Sends on the calling thread and blocks it until the answer or the request's
    // time-out; for tools and start-up code that cannot wait for a frame.
    static HttpResponse SendBlocking(const HttpRequest& request);

    void OnPollInput() override;
    void OnWorldShutdown() override;

    struct Transfer;

  private:
    void Finish(std::unique_ptr<Transfer> transfer);
    void Deliver();

    void* multi_ = nullptr;  // CURLM
    std::uint64_t nextId_ = 0;
    std::unordered_map<std::uint64_t, std::unique_ptr<Transfer>> transfers_;
    std::vector<std::pair<HttpResponse, Callback>> ready_;
};

}  // namespace platform
