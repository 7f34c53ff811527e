/*
 * Exercises the client against a real HTTP server that the fixture runs on a free local port, so
 * requests cross actual sockets. The server answers from threads of its own while the test thread
 * steps frames, and the atomic stopping flag is what the two sides share to cut the slow handler
 * short. Tests build a request with Make and pass it to Await, which steps the world until the
 * task ends. Tests about timing, cancelling or shutdown call the client directly and step by hand.
 */
#include "platform/net/http_client.h"

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "platform/async/cancellation_token_source.h"
#include "platform/async/tasks.h"
#include "platform/testing/test_world.h"

namespace platform {
namespace {

// A local server on 127.0.0.1 answering from a thread of its own.
class HttpClientTest : public testing::WorldTest {
  protected:
    void SetUp() override {
        server.Get("/hello", [](const httplib::Request&, httplib::Response& res) {
            res.set_header("X-Reply", "yes");
            res.set_content("hi there", "text/plain");
        });
        // Echoes what arrived: method, one header and the body.
        auto echo = [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(req.method + "|" + req.get_header_value("Content-Type") + "|" +
                                req.get_header_value("X-Token") + "|" + req.body,
                            "text/plain");
        };
        server.Post("/echo", echo);
        server.Put("/echo", echo);
        server.Delete("/echo", echo);
        server.Get("/echo", echo);
        server.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("no such thing", "text/plain");
        });
        server.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            // At most 200 waits of 10 ms, about two seconds: long against the 0.2 s time-outs used
            // below, and cut short once stopping is set.
            for (int i = 0; i < 200 && !stopping; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            res.set_content("late", "text/plain");
        });
        server.Get("/big", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(4096, 'x'), "text/plain");
        });
        // The first URL is a valid http one, so only the limit on redirect schemes can stop this
        // request.
        server.Get("/to-file", [](const httplib::Request&, httplib::Response& res) {
            res.set_redirect("file:///etc/passwd");
        });
        // One request a connection, so stopping never waits for an idle keep-alive.
        server.set_keep_alive_max_count(1);
        // Binding before the thread starts makes the port known to Url, and letting the system
        // pick it avoids clashes with ports in use.
        port = server.bind_to_any_port("127.0.0.1");
        ASSERT_GT(port, 0);
        thread = std::thread([this] { server.listen_after_bind(); });
        // Waits for the server loop, so that no test sends a request or stops the server before it
        // runs.
        while (!server.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // The flag goes first so that a slow handler still running returns early; otherwise the join
    // could wait for its full two seconds.
    void TearDown() override {
        stopping = true;
        server.stop();
        thread.join();
    }

    std::string Url(const char* path) const {
        return fmt::format("http://127.0.0.1:{}{}", port, path);
    }

    // Steps frames until the task ends, within a few seconds of real time.
    template <class T>
    void StepUntilDone(const Task<T>& task) {
        // Bounded by real time rather than a number of frames, because the answer depends on
        // sockets and another thread. The short sleep gives that thread time to run.
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!task.IsCompleted() && std::chrono::steady_clock::now() < until) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(task.IsCompleted());
    }

    // A failed ASSERT in StepUntilDone leaves only that function, so this one goes on. The check
    // below then returns a default response instead of reading the result of an unfinished or
    // canceled task.
    HttpResponse Await(HttpRequest request) {
        Task<HttpResponse> task = HttpClient::Current().SendAsync(std::move(request));
        StepUntilDone(task);
        return task.IsCompletedSuccessfully() ? task.Result() : HttpResponse{};
    }

    static HttpRequest Make(std::string method, std::string url) {
        HttpRequest r;
        r.method = std::move(method);
        r.url = std::move(url);
        return r;
    }

    httplib::Server server;
    std::thread thread;
    // Atomic because the test thread writes it while a server thread reads it.
    std::atomic<bool> stopping = false;
    int port = 0;
};

TEST_F(HttpClientTest, GetAnswersWithStatusBodyAndHeaders) {
    HttpResponse r = Await(Make("GET", Url("/hello")));
    EXPECT_EQ(r.result, HttpResult::Success);
    EXPECT_EQ(r.statusCode, 200);
    EXPECT_EQ(r.body, "hi there");
    ASSERT_NE(r.FindHeader("x-reply"), nullptr);
    EXPECT_EQ(*r.FindHeader("x-reply"), "yes");
    EXPECT_TRUE(r.error.empty());
}

TEST_F(HttpClientTest, MethodsBodiesAndHeadersArriveAsSent) {
    struct Case {
        const char* method;
        const char* body;
        const char* contentType;
        const char* expected;
    };
    // The echo joins method, Content-Type, X-Token and body with bars, so a GET with neither type
    // nor body gives "GET||t-1|". The null entries mean that the field is not set at all.
    const Case cases[] = {
        {"POST", "{\"a\":1}", "application/json", "POST|application/json|t-1|{\"a\":1}"},
        {"PUT", "raw", "text/plain", "PUT|text/plain|t-1|raw"},
        {"DELETE", "gone", "text/plain", "DELETE|text/plain|t-1|gone"},
        {"GET", nullptr, nullptr, "GET||t-1|"},
    };
    for (const Case& c : cases) {
        HttpRequest request = Make(c.method, Url("/echo"));
        if (c.body)
            request.SetBody(c.body);
        if (c.contentType)
            request.SetRequestHeader("Content-Type", c.contentType);
        request.SetRequestHeader("X-Token", "old");
        request.SetRequestHeader("x-token", "t-1");  // replaces, whatever the letter case
        HttpResponse r = Await(request);
        EXPECT_EQ(r.result, HttpResult::Success) << c.method << ": " << r.error;
        EXPECT_EQ(r.body, c.expected) << c.method;
    }
}

TEST_F(HttpClientTest, FailuresAreToldApart) {
    HttpResponse missing = Await(Make("GET", Url("/missing")));
    EXPECT_EQ(missing.result, HttpResult::ProtocolError);
    EXPECT_EQ(missing.statusCode, 404);
    EXPECT_EQ(missing.body, "no such thing");

    HttpRequest slow = Make("GET", Url("/slow"));
    // Runs out long before the handler's two seconds. The result is the same ConnectionError as
    // for a refused connection, and timedOut tells the two apart.
    slow.timeoutSeconds = 0.2;
    HttpResponse late = Await(slow);
    EXPECT_EQ(late.result, HttpResult::ConnectionError);
    EXPECT_TRUE(late.timedOut);

    HttpRequest big = Make("GET", Url("/big"));
    // The answer has 4096 bytes, so it passes the limit, and the part that had arrived must be
    // dropped.
    big.maxResponseBytes = 1000;
    HttpResponse tooBig = Await(big);
    EXPECT_EQ(tooBig.result, HttpResult::DataProcessingError);
    EXPECT_TRUE(tooBig.body.empty());

    // Also releases the slow handler, which may still be running after its client gave up.
    stopping = true;
    server.stop();  // nobody listening any more
    thread.join();
    // An empty thread gives TearDown something to join; joining the same std::thread twice would
    // throw.
    thread = std::thread([] {});
    HttpResponse refused = Await(Make("GET", Url("/hello")));
    EXPECT_EQ(refused.result, HttpResult::ConnectionError);
    EXPECT_FALSE(refused.error.empty());
}

TEST_F(HttpClientTest, UnsafeRequestsAreRefusedBeforeSending) {
    struct Case {
        const char* name;
        HttpRequest request;
    };
    // Sent as it stands, this value would put a second header, X-Injected, on the wire.
    HttpRequest crlfHeader = Make("GET", Url("/hello"));
    crlfHeader.SetRequestHeader("X-Token", "a\r\nX-Injected: 1");
    HttpRequest badName = Make("GET", Url("/hello"));
    badName.SetRequestHeader("X Token:", "a");
    // The first five are turned down by Refusal before a connection is made. The last is sent, and
    // fails when the redirect points to a file.
    const Case cases[] = {
        {"file scheme", Make("GET", "file:///etc/passwd")},
        {"ftp scheme", Make("GET", "ftp://127.0.0.1/x")},
        {"header line break", crlfHeader},
        {"header name", badName},
        {"method", Make("GET /x HTTP/1.1\r\n", Url("/hello"))},
        {"redirect to a file", Make("GET", Url("/to-file"))},
    };
    for (const Case& c : cases) {
        HttpResponse r = Await(c.request);
        EXPECT_NE(r.result, HttpResult::Success) << c.name;
        // A passwd file holds a line starting with root:, so this catches file contents that reach
        // the body.
        EXPECT_EQ(r.body.find("root:"), std::string::npos) << c.name;
    }
}

TEST_F(HttpClientTest, AnswersArriveOnTheMainThreadInALaterFrame) {
    std::thread::id mainThread = std::this_thread::get_id();
    bool called = false;
    std::int64_t sentFrame = Time::frameCount();
    // The text has no scheme, so it is refused without touching the network and a single Step is
    // enough to deliver the outcome.
    HttpClient::Current().Send(Make("GET", "not a url"), [&](const HttpResponse& r) {
        called = true;
        EXPECT_EQ(std::this_thread::get_id(), mainThread);
        EXPECT_EQ(r.result, HttpResult::DataProcessingError);
    });
    EXPECT_FALSE(called);  // even a refusal is not answered inside Send
    Step();
    EXPECT_TRUE(called);
    EXPECT_GT(Time::frameCount(), sentFrame);

    Task<HttpResponse> task = HttpClient::Current().SendAsync(Make("GET", Url("/hello")));
    // Cannot have ended yet, because the sockets are only driven by a frame step.
    EXPECT_FALSE(task.IsCompleted());
    StepUntilDone(task);
    EXPECT_EQ(task.Result().body, "hi there");
}

TEST_F(HttpClientTest, CancellingTheTokenAbortsTheTransfer) {
    CancellationTokenSource cts;
    Task<HttpResponse> task =
        HttpClient::Current().SendAsync(Make("GET", Url("/slow")), cts.Token());
    // Two frames start the transfer, and the slow handler keeps it pending.
    Step(2);
    EXPECT_EQ(HttpClient::Current().PendingCount(), 1u);
    cts.Cancel();
    // No Step comes in between: Cancel runs the registered closure itself, which cancels the task
    // and takes the transfer out.
    EXPECT_TRUE(task.IsCanceled());
    EXPECT_EQ(HttpClient::Current().PendingCount(), 0u);
    Step(2);  // the aborted transfer's late callback changes nothing
    EXPECT_TRUE(task.IsCanceled());
}

// No frames are stepped here, as the call drives its own transfer.
TEST_F(HttpClientTest, BlockingSendIsBoundedByTheTimeOut) {
    HttpResponse r = HttpClient::SendBlocking(Make("GET", Url("/hello")));
    EXPECT_EQ(r.body, "hi there");
    HttpRequest slow = Make("GET", Url("/slow"));
    slow.timeoutSeconds = 0.2;
    auto start = std::chrono::steady_clock::now();
    HttpResponse late = HttpClient::SendBlocking(slow);
    EXPECT_TRUE(late.timedOut);
    // Looser than the 0.2 s time-out to leave room for a busy machine, yet below the time the
    // handler would need to answer.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
}

TEST_F(HttpClientTest, WorldEndingWithARequestInFlightIsClean) {
    // The callback fails the test if it is ever run: a request in flight is dropped at shutdown,
    // not answered.
    HttpClient::Current().Send(Make("GET", Url("/slow")), [](const HttpResponse&) { FAIL(); });
    tw.Restart();  // the old world and its client go away
    // A frame of the new world must not deliver anything left from the old one.
    Step();
}

}  // namespace
}  // namespace platform
