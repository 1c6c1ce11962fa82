/*
 * Checks the HTTP client end to end against a small server that runs inside the test process on
 * its own thread. A test builds requests whose callback copies the response into a local vector,
 * sends them through the shared client, steps the engine until nothing is pending, and then
 * compares the vector with what it expects. Replies are delivered during a step, so a test that
 * does not step sees none. The client and the Director outlive a single test, so the teardown
 * cancels what is left and resets the engine.
 */
#include "Core/Director.h"
#include "Net/HttpClient.h"
#include "Scene/Node.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <thread>

using namespace engine;
using namespace std::chrono_literals;

namespace {

// Callbacks fill this from a brace list in field order, so a field that is added or moved must be
// matched in both places that push one.
struct Reply {
    bool succeeded = false;
    long code = -1;
    std::string body;
    std::string error;
    std::string tag;
    std::thread::id thread;
};

class HttpTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        server.Post("/login", [this](const httplib::Request& request, httplib::Response& response) {
            receivedBody = request.body;
            receivedHeader = request.get_header_value("X-Game");
            // The request body is pasted in unquoted as a JSON value, so the reply is valid JSON
            // only if the body sent was.
            response.set_content("{\"ackMsgFlag\":0,\"echo\":" + request.body + "}", "application/json");
        });
        server.Post("/slow", [this](const httplib::Request&, httplib::Response& response) {
            // 300 waits of 10 ms make about 3 s, longer than the 2 s the tests allow. A test that
            // ends in time therefore shows that the client stopped waiting by itself.
            for (int i = 0; i < 300 && !stopping; ++i)
                std::this_thread::sleep_for(10ms);
            response.set_content("late", "text/plain");
        });
        server.Post("/big", [](const httplib::Request&, httplib::Response& response) {
            response.set_content(std::string(100000, 'z'), "text/plain");
        });
        server.Post("/broken", [](const httplib::Request&, httplib::Response& response) {
            response.status = 500;
            response.set_content("server trouble", "text/plain");
        });
        // One request a connection, so that stopping the server waits for no idle connection.
        server.set_keep_alive_max_count(1);
        // Binding comes before the thread starts, so the port is already known when a test calls
        // url().
        port = server.bind_to_any_port("127.0.0.1");
        ASSERT_GT(port, 0);
        listener = std::thread([this] { server.listen_after_bind(); });
    }
    void TearDown() override
    {
        HttpClient::getInstance().cancelAll();
        // Set before the server is stopped, so that a /slow handler still in its loop leaves at
        // its next 10 ms check and does not hold up the join.
        stopping = true;
        server.stop();
        listener.join();
        Director::instance().reset();
    }

    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }

    // The callback keeps a reference to `replies`, so the vector must stay in scope while a reply
    // can still be delivered.
    HttpRequest* request(const std::string& address, std::vector<Reply>& replies)
    {
        auto* r = HttpRequest::create();
        r->setUrl(address);
        r->setResponseCallback([&replies](HttpClient*, HttpResponse* response) {
            replies.push_back({response->isSucceed(), response->getResponseCode(), response->getResponseDataString(),
                response->getErrorBuffer(), response->getHttpRequest()->getTag(), std::this_thread::get_id()});
        });
        return r;
    }

    // Steps the game until nothing is in flight, at most for `limit` of wall time.
    void stepUntilIdle(std::chrono::milliseconds limit = 5000ms)
    {
        // Running out of time is not reported here. The callers notice it because they check the
        // number of replies next.
        auto end = std::chrono::steady_clock::now() + limit;
        while (HttpClient::getInstance().getPendingCount() > 0 && std::chrono::steady_clock::now() < end) {
            std::this_thread::sleep_for(2ms);
            Director::instance().step();
        }
    }

    httplib::Server server;
    std::thread listener;
    // Written by the test's thread and read by a server thread, hence atomic.
    std::atomic<bool> stopping{false};
    int port = 0;
    std::string receivedBody;
    std::string receivedHeader;
};

TEST_F(HttpTest, PostReachesTheServerAndTheReplyArrivesOnTheEngineThreadDuringAStep)
{
    std::vector<Reply> replies;
    auto* r = request(url("/login"), replies);
    r->setRequestData(std::string("{\"channel\":\"7\",\"id\":\"login\"}"));
    r->setHeaders({"X-Game: quillmar"});
    r->setTag("login");
    HttpClient::getInstance().send(r);
    Director::instance().step(); // the pool lets go of the request: the client keeps it
    // Long enough for a local transfer to finish, so the empty vector below means that the reply
    // is being held back, not that it is late.
    std::this_thread::sleep_for(300ms);
    EXPECT_TRUE(replies.empty()) << "a reply waits for a step";

    stepUntilIdle();
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_TRUE(replies[0].succeeded) << replies[0].error;
    EXPECT_EQ(replies[0].code, 200);
    EXPECT_EQ(replies[0].body, "{\"ackMsgFlag\":0,\"echo\":{\"channel\":\"7\",\"id\":\"login\"}}");
    EXPECT_EQ(replies[0].tag, "login");
    EXPECT_EQ(replies[0].thread, std::this_thread::get_id());
    EXPECT_EQ(receivedBody, "{\"channel\":\"7\",\"id\":\"login\"}");
    EXPECT_EQ(receivedHeader, "quillmar");
}

TEST_F(HttpTest, FailuresArriveAsFailuresWithTheirReason)
{
    struct Row {
        std::string address;
        double timeout;
        size_t limit;
        long code;
        std::string reason;
    };
    // Code 0 marks the rows where no HTTP status came back. The /big row keeps its status 200 and
    // still fails, because 100000 bytes exceed the limit of 1000.
    const std::vector<Row> rows = {
        {"", 5, 1000, 0, ""},
        {"http://127.0.0.1:1/login", 5, 1000, 0, ""},
        {"/slow", 0.3, 1000, 0, "imed out"},
        {"/big", 5, 1000, 200, "longer than 1000 bytes"},
        {"/broken", 5, 1000, 500, "HTTP status 500"},
        {"file:///etc/hostname", 5, 1000, 0, ""},
    };
    for (const auto& row : rows) {
        std::vector<Reply> replies;
        // Paths that start with a slash go to the local server; the other addresses are passed on
        // as they stand.
        auto* r = request(row.address.empty() || row.address[0] != '/' ? row.address : url(row.address), replies);
        r->setTimeout(row.timeout);
        r->setMaxResponseSize(row.limit);
        auto start = std::chrono::steady_clock::now();
        HttpClient::getInstance().send(r);
        stepUntilIdle();
        ASSERT_EQ(replies.size(), 1u) << row.address;
        EXPECT_FALSE(replies[0].succeeded) << row.address;
        EXPECT_EQ(replies[0].code, row.code) << row.address;
        EXPECT_FALSE(replies[0].error.empty()) << row.address;
        EXPECT_NE(replies[0].error.find(row.reason), std::string::npos) << row.address << ": " << replies[0].error;
        EXPECT_LT(std::chrono::steady_clock::now() - start, 2s) << row.address;
    }
}

TEST_F(HttpTest, ReplyOfAGoneOwnerOrACancelledRequestIsDropped)
{
    std::vector<Reply> replies;
    RefPtr<Node> owner = Node::create();
    auto* orphan = request(url("/login"), replies);
    orphan->setOwner(owner.get());
    HttpClient::getInstance().send(orphan);
    // The owner goes away before the step that could deliver the orphan's reply, while `liveOwner`
    // further down stays in scope until the end.
    owner.reset();
    Director::instance().step();

    auto* cancelled = request(url("/slow"), replies);
    auto start = std::chrono::steady_clock::now();
    HttpClient::getInstance().send(cancelled);
    std::this_thread::sleep_for(100ms); // the transfer is under way
    cancelled->cancel();

    auto* kept = request(url("/login"), replies);
    RefPtr<Node> liveOwner = Node::create();
    kept->setOwner(liveOwner.get());
    kept->setTag("kept");
    HttpClient::getInstance().send(kept);
    stepUntilIdle();
    // Three requests were sent and one reply is expected: the orphan's and the cancelled one's
    // must not reach the shared vector.
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0].tag, "kept");
    EXPECT_LT(std::chrono::steady_clock::now() - start, 2s) << "a cancelled transfer ends early";
}

TEST_F(HttpTest, CallbackMaySendTheNextRequest)
{
    std::vector<Reply> replies;
    auto* first = request(url("/login"), replies);
    first->setTag("first");
    // Replaces the callback that request() installed. The second request keeps the installed one,
    // so the chain ends after two replies.
    first->setResponseCallback([&](HttpClient* client, HttpResponse* response) {
        replies.push_back({response->isSucceed(), response->getResponseCode(), "", "", "first", {}});
        auto* second = request(url("/login"), replies);
        second->setTag("second");
        client->send(second);
    });
    HttpClient::getInstance().send(first);
    // One call covers both requests: the callback sends the second during a step, before the loop
    // looks at the pending count again.
    stepUntilIdle();
    ASSERT_EQ(replies.size(), 2u);
    EXPECT_EQ(replies[1].tag, "second");
    EXPECT_TRUE(replies[1].succeeded);
}

} // namespace
