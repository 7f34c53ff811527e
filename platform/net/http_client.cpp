/*
 * Runs HTTP requests as libcurl easy handles attached to one multi handle that is stepped from the
 * frame loop. Send gives a request an id and parks its Transfer in transfers_; OnPollInput moves
 * the sockets along, turns finished transfers into responses in ready_, and Deliver hands those to
 * their callbacks. Refused and aborted requests go straight to ready_, so they leave by the same
 * path. SendBlocking shares Configure and Complete but drives a Transfer of its own without the
 * multi handle. The containers have no lock, so the non-static methods belong to the thread that
 * steps the world.
 */
#include "platform/net/http_client.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <mutex>

#include <fmt/format.h>

#include "platform/async/task_completion_source.h"
#include "platform/core/world.h"

namespace platform {

// curl holds raw pointers to the Transfer, its error buffer and its request body, so the struct
// must stay at one address from Configure until the easy handle is gone. Moving the unique_ptr
// that owns it keeps the address.
struct HttpClient::Transfer {
    std::uint64_t id = 0;
    CURL* easy = nullptr;
    curl_slist* headerList = nullptr;
    HttpRequest request;  // owns the body curl reads from
    HttpResponse response;
    Callback done;
    // Set by OnBody so that Complete can tell the size limit from other write errors.
    bool overflow = false;
    char errorBuffer[CURL_ERROR_SIZE] = {};

    // The easy handle goes first because it still refers to the header list. It must already be
    // out of the multi handle, which is why Abort, OnPollInput and OnWorldShutdown remove it
    // before the Transfer is dropped.
    ~Transfer() {
        if (easy)
            curl_easy_cleanup(easy);
        if (headerList)
            curl_slist_free_all(headerList);
    }
};

namespace {

// Once per process, however many clients are made. SendBlocking calls it too, as it can run before
// a client exists.
void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size())
        return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i])
            return false;
    return true;
}

bool HasLineBreak(std::string_view text) {
    // The length of 3 is needed: a view made from the literal alone would stop before the NUL. NUL
    // counts because the text reaches curl as a C string and would be cut there.
    return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

// Narrower than HTTP's own token rule: X-Token passes, while empty text, a space, a colon or a dot
// fails.
bool IsToken(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_';
    });
}

// Why the request must not be sent, or empty.
std::string Refusal(const HttpRequest& r) {
    // curl guesses a scheme when the text has none, so a URL without one is refused here instead.
    if (!StartsWithNoCase(r.url, "http://") && !StartsWithNoCase(r.url, "https://"))
        return "only http and https URLs are sent";
    if (HasLineBreak(r.url))
        return "the URL holds a line break";
    if (!IsToken(r.method))
        return "the method is not a plain word";
    // Configure joins each pair into one "name: value" line, so a line break in either part would
    // begin another header.
    for (const auto& [name, value] : r.headers) {
        if (!IsToken(name))
            return fmt::format("the header name \"{}\" is not a plain word", name);
        if (HasLineBreak(value))
            return fmt::format("the header \"{}\" holds a line break", name);
    }
    return {};
}

// curl calls this once per chunk. With a limit of 1000 and 900 bytes held, a chunk of 200 is
// refused whole and none of it is appended. The bytes counted are those after curl has undone any
// compression.
std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto* t = static_cast<HttpClient::Transfer*>(user);
    std::size_t n = size * count;
    if (t->response.body.size() + n > t->request.maxResponseBytes) {
        t->overflow = true;
        return 0;  // ends the transfer with a write error
    }
    t->response.body.append(data, n);
    return n;
}

// curl passes one header line per call, status lines included. The data is not NUL-terminated,
// hence the view with its length.
std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* user) {
    auto* t = static_cast<HttpClient::Transfer*>(user);
    std::size_t n = size * count;
    std::string_view line(data, n);
    if (line.rfind("HTTP/", 0) == 0) {
        t->response.headers.clear();  // a new answer after a redirect or a 100 Continue
        return n;
    }
    // The blank line that ends the headers has no colon and is passed over. It still returns n,
    // since a smaller count would fail the transfer.
    std::size_t colon = line.find(':');
    if (colon == std::string_view::npos)
        return n;
    std::string name(line.substr(0, colon));
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    std::string_view value = line.substr(colon + 1);
    while (!value.empty() && (value.front() == ' ' || value.front() == '\t'))
        value.remove_prefix(1);
    while (!value.empty() && (value.back() == '\r' || value.back() == '\n' || value.back() == ' '))
        value.remove_suffix(1);
    // "X-Reply: yes\r\n" is kept as "x-reply" and "yes". A repeated header gets an entry for each
    // time it arrives, in order.
    t->response.headers.emplace_back(std::move(name), std::string(value));
    return n;
}

// False with the response filled in when the request is refused.
bool Configure(HttpClient::Transfer& t) {
    // Checked before a handle exists, so after a false return easy can be null and Complete must
    // not be called.
    std::string refusal = Refusal(t.request);
    if (!refusal.empty()) {
        t.response.result = HttpResult::DataProcessingError;
        t.response.error = "request refused: " + refusal;
        return false;
    }
    t.easy = curl_easy_init();
    if (!t.easy) {
        t.response.result = HttpResult::DataProcessingError;
        t.response.error = "the HTTP library could not start a transfer";
        return false;
    }
    CURL* e = t.easy;
    const HttpRequest& r = t.request;
    // Zero or less picks the default; handed to curl, a 0 would mean no time-out at all.
    double timeout = r.timeoutSeconds > 0 ? r.timeoutSeconds : HttpRequest::kDefaultTimeoutSeconds;
    curl_easy_setopt(e, CURLOPT_URL, r.url.c_str());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    // Refusal sees only the first URL, so this option holds redirect targets to the same two
    // schemes.
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    // A chain of more than eight redirects fails in curl and is reported by Complete as a
    // ConnectionError.
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, 8L);
    // Keeps curl from using signals for time-outs; signal handlers are process-wide and do not
    // suit a program with several threads.
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout * 1000));
    curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.errorBuffer);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, OnHeader);
    curl_easy_setopt(e, CURLOPT_HEADERDATA, &t);
    // Leads OnPollInput from a finished easy handle back to its Transfer.
    curl_easy_setopt(e, CURLOPT_PRIVATE, &t);

    // No "Expect: 100-continue" pause before larger bodies.
    t.headerList = curl_slist_append(t.headerList, "Expect:");
    // curl_slist_append copies the text, so the formatted temporary may end with the statement.
    for (const auto& [name, value] : r.headers)
        t.headerList = curl_slist_append(t.headerList, fmt::format("{}: {}", name, value).c_str());
    curl_easy_setopt(e, CURLOPT_HTTPHEADER, t.headerList);

    // A GET with a body skips this branch and ends up in the last one, where the method is set by
    // name and the body attached. HEAD needs NOBODY, or curl would wait for a body that never
    // comes; a body set on the request is not sent.
    if (r.method == "GET" && !r.hasBody) {
        curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
    } else if (r.method == "HEAD") {
        curl_easy_setopt(e, CURLOPT_NOBODY, 1L);
    } else {
        if (r.method != "POST")
            curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, r.method.c_str());
        // A POST without a body still comes here and sends a length of 0. A DELETE without one
        // gets only its method name.
        if (r.hasBody || r.method == "POST") {
            // Without a size curl would measure the body with strlen and cut it at the first NUL.
            curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE,
                             static_cast<curl_off_t>(r.body.size()));
            // curl does not copy this data; it reads from the request held in the Transfer, which
            // must not change while the transfer runs.
            curl_easy_setopt(e, CURLOPT_POSTFIELDS, r.body.data());
        }
    }
    return true;
}

// CURLE_OK means only that an answer arrived, so the status then decides: a 404 is a ProtocolError
// and keeps its body. The easy handle must still be alive, as the status is read from it.
void Complete(HttpClient::Transfer& t, CURLcode code) {
    HttpResponse& out = t.response;
    long status = 0;
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
    out.statusCode = status;
    if (code == CURLE_OK) {
        if (status >= 200 && status < 300) {
            out.result = HttpResult::Success;
        } else {
            out.result = HttpResult::ProtocolError;
            out.error = fmt::format("HTTP status {}", status);
        }
        return;
    }
    // Must come before the general case: the 0 returned by OnBody arrives as a write error and
    // would otherwise pass for a connection failure. The partial body is dropped.
    if (t.overflow) {
        out.result = HttpResult::DataProcessingError;
        out.error = fmt::format("the answer is larger than {} bytes", t.request.maxResponseBytes);
        out.body.clear();
        return;
    }
    out.result = HttpResult::ConnectionError;
    out.timedOut = code == CURLE_OPERATION_TIMEDOUT;
    out.error =
        t.errorBuffer[0] ? std::string(t.errorBuffer) : std::string(curl_easy_strerror(code));
}

}  // namespace

HttpClient::HttpClient(World&) {
    GlobalInit();
    // When this gives null, Send answers with DataProcessingError instead of starting a transfer.
    multi_ = curl_multi_init();
}

// Easy handles must leave the multi handle before its cleanup. If the world has already run the
// shutdown, the second run finds both containers empty.
HttpClient::~HttpClient() {
    OnWorldShutdown();
    if (multi_)
        curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

HttpClient& HttpClient::Current() {
    return World::Current().Service<HttpClient>();
}

std::uint64_t HttpClient::Send(HttpRequest request, Callback done) {
    auto t = std::make_unique<Transfer>();
    t->id = ++nextId_;
    t->request = std::move(request);
    t->done = std::move(done);
    std::uint64_t id = t->id;
    // Configure runs first and the || stops at its failure, so a null easy handle never reaches
    // the multi handle.
    if (!Configure(*t) || !multi_ ||
        curl_multi_add_handle(static_cast<CURLM*>(multi_), t->easy) != CURLM_OK) {
        // Configure leaves its own reason. An empty error means the multi handle was null or did
        // not take the transfer.
        if (t->response.error.empty()) {
            t->response.result = HttpResult::DataProcessingError;
            t->response.error = "the transfer could not be started";
        }
        // The id returned is not in transfers_, so Abort gives false for it, yet done still runs
        // from Deliver.
        ready_.emplace_back(std::move(t->response), std::move(t->done));
        return id;
    }
    transfers_.emplace(id, std::move(t));
    return id;
}

Task<HttpResponse> HttpClient::SendAsync(HttpRequest request, CancellationToken token) {
    // Both closures below settle this one source, and the first to do so wins.
    TaskCompletionSource<HttpResponse> source;
    // The registration ends with the transfer's callback.
    auto registration = std::make_shared<CancellationRegistration>();
    // The callback captures the registration before it is filled, because registering needs the id
    // that Send returns.
    std::uint64_t id =
        Send(std::move(request), [source, registration](const HttpResponse& r) mutable {
            registration->Dispose();
            if (r.result == HttpResult::Canceled) {
                source.TrySetCanceled();
            } else {
                source.TrySetResult(r);
            }
        });
    if (token.CanBeCanceled()) {
        *registration = token.Register([this, id, source]() mutable {
            // Settling comes before Abort, so the task is canceled at once. The Canceled answer
            // that Abort queues arrives later and finds the task already settled.
            source.TrySetCanceled();
            Abort(id);
        });
    }
    return source.GetTask();
}

// A request that has finished but still waits in ready_ is no longer in transfers_, so it keeps
// its outcome and this returns false.
bool HttpClient::Abort(std::uint64_t id) {
    auto it = transfers_.find(id);
    if (it == transfers_.end())
        return false;
    std::unique_ptr<Transfer> t = std::move(it->second);
    transfers_.erase(it);
    curl_multi_remove_handle(static_cast<CURLM*>(multi_), t->easy);
    t->response.result = HttpResult::Canceled;
    t->response.error = "the request was aborted";
    ready_.emplace_back(std::move(t->response), std::move(t->done));
    return true;
}

void HttpClient::OnPollInput() {
    if (!transfers_.empty()) {
        CURLM* multi = static_cast<CURLM*>(multi_);
        int running = 0;
        curl_multi_perform(multi, &running);
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
            if (msg->msg != CURLMSG_DONE)
                continue;
            Transfer* raw = nullptr;
            curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &raw);
            // Copied out before the handle is removed, because removal invalidates msg.
            CURLcode code = msg->data.result;
            curl_multi_remove_handle(multi, msg->easy_handle);
            auto it = raw ? transfers_.find(raw->id) : transfers_.end();
            if (it == transfers_.end())
                continue;
            std::unique_ptr<Transfer> t = std::move(it->second);
            transfers_.erase(it);
            // Reads the status from the easy handle, so it must come before Finish, which destroys
            // the Transfer.
            Complete(*t, code);
            Finish(std::move(t));
        }
    }
    // Runs even with no transfers left, since refusals and aborts wait in ready_ alone.
    Deliver();
}

void HttpClient::Finish(std::unique_ptr<Transfer> transfer) {
    ready_.emplace_back(std::move(transfer->response), std::move(transfer->done));
}

void HttpClient::Deliver() {
    if (ready_.empty())
        return;
    // A callback may send again; what it sends is delivered in a later frame.
    std::vector<std::pair<HttpResponse, Callback>> batch;
    // Looping over ready_ itself would break when a callback's Send or Abort appends to it and
    // moves its elements.
    batch.swap(ready_);
    for (auto& [response, done] : batch)
        if (done)
            done(response);
}

// Runs no callbacks: requests in flight and answers not yet delivered are dropped together with
// whatever their callbacks hold.
void HttpClient::OnWorldShutdown() {
    CURLM* multi = static_cast<CURLM*>(multi_);
    for (auto& [id, t] : transfers_)
        if (multi && t->easy)
            curl_multi_remove_handle(multi, t->easy);
    transfers_.clear();
    ready_.clear();
}

HttpResponse HttpClient::SendBlocking(const HttpRequest& request) {
    GlobalInit();
    // May live on the stack, because curl_easy_perform returns only when the transfer is over.
    Transfer t;
    t.request = request;
    if (!Configure(t))
        return t.response;
    CURLcode code = curl_easy_perform(t.easy);
    Complete(t, code);
    return t.response;
}

}  // namespace platform
