/*
 * Takes net::HttpProxy through whole requests against a real HTTP server on a loopback port. The
 * server answers on a thread of its own, while a net table in a temporary resource folder leads
 * the proxy to it. A test sets the reply or stops the server, sends a login, steps the game with
 * settle and then looks at the requester, the player, the log or the error box. The reply, path
 * and body are shared with the server's thread, whose handler takes the lock to use them.
 */
#include "Net/HttpProxy.h"

#include "AppDelegate/SceneManager.h"
#include "Core/Clock.h"
#include "Core/Director.h"
#include "Core/Log.h"
#include "Data/ConfigDataCenter.h"
#include "Entity/EntityMgr.h"
#include "Entity/Player.h"
#include "GUI/Form.h"
#include "GUI/UIManager.h"
#include "GUI/WindowId.h"
#include "Io/FileUtils.h"
#include "Net/HttpClient.h"
#include "Platform/SDKMgr.h"
#include "Scene/Scene.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Whoever asked: it records the one answer it is given.
class Requester : public engine::Ref {
public:
    void onReply(bool success, const rapidjson::Document& reply, void* data)
    {
        // Reading the flag with GetInt relies on the proxy to pass on only replies whose flag is
        // an integer.
        answered = success;
        flag = reply["ackMsgFlag"].GetInt();
        userData = data;
    }
    // Empty until an answer comes, which keeps "never called" apart from "called with failure".
    std::optional<bool> answered;
    int flag = -1;
    void* userData = nullptr;
};

// A server on a loopback port that answers "/login" with whatever the test sets, and a resource folder whose
// net table points at it.
class HttpProxyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // This handler runs on a thread of the server, hence the lock around everything it shares
        // with the test.
        server.Post("/login", [this](const httplib::Request& request, httplib::Response& response) {
            std::lock_guard<std::mutex> hold(lock);
            path = request.path;
            body = request.body;
            response.set_content(reply, "application/json");
        });
        // Each connection closes after one request, so no idle one is left open when the server
        // has to stop.
        server.set_keep_alive_max_count(1);
        // Binding comes before the net table is written, because the system picks the port and the
        // table's url needs it.
        port = server.bind_to_any_port("127.0.0.1");
        ASSERT_GT(port, 0);
        listener = std::thread([this] { server.listen_after_bind(); });
        // A stop before the loop runs would go unheard.
        while (!server.is_running())
            std::this_thread::sleep_for(1ms);

        // The process number keeps the folders of test runs at the same time apart.
        root = fs::temp_directory_path() / ("http-proxy-" + std::to_string(::getpid()));
        fs::create_directories(root / "Config");
        // The stream is a temporary that closes at the end of the statement, so the table is
        // complete on disk before initNetServer is called.
        std::ofstream(root / "Config/TabNet.json") << "{\"url\": \"http://127.0.0.1:" << port << "/\"}";
        auto& files = engine::FileUtils::instance();
        // FileUtils is shared by the whole process, so both paths are remembered here and put back
        // in TearDown.
        oldRoot = files.getResourceRoot();
        oldWritable = files.getWritablePath();
        files.setResourceRoot(root.string());
        files.setWritablePath(root.string());
        engine::setLogSink([this](engine::LogKind, const std::string& line) { logged.push_back(line); });
        net::HttpProxy::instance()->initNetServer();
        engine::Director::instance().runWithScene(engine::Scene::create());
        engine::Director::instance().step();
    }
    void TearDown() override
    {
        // Open requests are cancelled while the server and the fixture still exist. The stop must
        // come before the join, since the listener's loop runs until the server is stopped.
        engine::HttpClient::getInstance().cancelAll();
        server.stop();
        listener.join();
        net::HttpProxy::release();
        EntityMgr::release();
        ConfigDataCenter::release();
        engine::Director::instance().reset();
        engine::setLogSink({});
        auto& files = engine::FileUtils::instance();
        files.setResourceRoot(oldRoot);
        files.setWritablePath(oldWritable);
        fs::remove_all(root);
    }

    void setReply(const std::string& text)
    {
        std::lock_guard<std::mutex> hold(lock);
        reply = text;
    }
    void sendLogin(Requester* requester, net::RequestType type = net::RequestType_Post)
    {
        // The map is a named variable because sendRequest adds the channel to the caller's own
        // map. The fixture's address goes along as user data, which a test can recognise when it
        // comes back.
        net::Parameters parameters{{"id", "login"}, {"version", "12"}};
        net::HttpProxy::instance()->sendRequest(type, requester, &Requester::onReply, parameters, this);
    }
    // Steps the game until every request has been answered or dropped.
    void settle()
    {
        // At most 1000 rounds of 5 ms, so about five seconds at the least: a request that never
        // ends makes the test's checks fail instead of hanging the run.
        for (int i = 0; i < 1000 && engine::HttpClient::getInstance().getPendingCount() > 0; ++i) {
            engine::Director::instance().step();
            std::this_thread::sleep_for(5ms);
        }
        engine::Director::instance().step();
    }
    bool loggedLine(const std::string& fragment) const
    {
        for (const auto& line : logged)
            if (line.find(fragment) != std::string::npos)
                return true;
        return false;
    }

    httplib::Server server;
    std::thread listener;
    int port = 0;
    std::mutex lock;
    std::string reply = "{\"ackMsgFlag\":0}";
    std::string path;
    std::string body;
    fs::path root;
    std::string oldRoot;
    std::string oldWritable;
    std::vector<std::string> logged;
};

TEST_F(HttpProxyTest, LoginPostsOneCompactObjectOfStringsInKeyOrder)
{
    engine::RefPtr<Requester> requester = engine::make<Requester>();
    // Given as version, id, note and sent as channel, id, note, version: the keys go out sorted,
    // and the quotes inside a value are escaped.
    net::Parameters parameters{{"version", "12"}, {"id", "login"}, {"note", "say \"hi\""}};
    net::HttpProxy::instance()->sendRequest(net::RequestType_Post, requester.get(), &Requester::onReply, parameters);
    EXPECT_EQ(parameters["channel"], SceneManager::channelOf(SDKMgr::instance()->getPlatfrom()))
        << "the caller's parameters gain the channel";
    settle();
    EXPECT_EQ(path, "/login");
    EXPECT_EQ(body,
        "{\"channel\":\"" + SceneManager::channelOf(SDKMgr::instance()->getPlatfrom())
            + "\",\"id\":\"login\",\"note\":\"say \\\"hi\\\"\",\"version\":\"12\"}");
    EXPECT_EQ(requester->answered, true);
}

TEST_F(HttpProxyTest, RepliesReachTheRequesterOnlyWhenTheyCarryAnIntegerFlag)
{
    // An empty `answered` means that the requester must not be called at all; `errorBox` tells
    // whether the player sees the message box.
    struct Row {
        std::string reply;
        std::optional<bool> answered;
        bool errorBox;
    };
    // An integer flag is enough to reach the requester: 0 arrives as success and 3 as failure. In
    // the NUL row the length 24 is 16 characters of JSON, the NUL and 7 of garbage. The blanks
    // that lead the last row are legal JSON, so its length alone makes it fail.
    const std::vector<Row> rows = {
        {"{\"ackMsgFlag\":0,\"time\":1798761600.75}", true, false},
        {"{\"ackMsgFlag\":3}", false, false},
        {"<html><body>502 Bad Gateway</body></html>", std::nullopt, true},
        {"{\"ackMsgFlag\":\"0\"}", std::nullopt, true},
        {"{\"ackMsgFlag\":0.5}", std::nullopt, true},
        {"{\"version\":3}", std::nullopt, true},
        {"[0]", std::nullopt, true},
        {"", std::nullopt, true},
        // A good reply cut off by a NUL is not the reply the server sent.
        {std::string("{\"ackMsgFlag\":0}\0garbage", 24), std::nullopt, true},
        // Nested deeper than any stack of recursive calls would hold.
        {"{\"ackMsgFlag\":0,\"a\":" + std::string(30000, '[') + std::string(30000, ']') + "}", true, false},
        {std::string(65535, '['), std::nullopt, true},
        // Too long to be an answer: the transfer itself fails, as without a server.
        {std::string(net::HttpProxy::kMaxReplyBytes + 1, ' ') + "{\"ackMsgFlag\":0}", std::nullopt, false},
    };
    for (const auto& row : rows) {
        setReply(row.reply);
        engine::RefPtr<Requester> requester = engine::make<Requester>();
        sendLogin(requester.get());
        settle();
        EXPECT_EQ(requester->answered, row.answered) << row.reply.substr(0, 60);
        // Without an answer userData keeps its null, so it is compared only for rows that expect
        // one.
        if (row.answered) {
            EXPECT_EQ(requester->userData, this);
        }
        Form* box = UIManager::instance()->findForm(WINDOW_ID_MESSAGE);
        EXPECT_EQ(box != nullptr, row.errorBox) << "\"Server returns error data!\" for " << row.reply.substr(0, 60);
        // The box is taken away so that the next row's check sees only what its own reply opened.
        if (box)
            box->removeFromParent();
    }
}

TEST_F(HttpProxyTest, ReplyToARequesterThatIsGoneIsDropped)
{
    auto* requester = new Requester();
    sendLogin(requester);
    // Gives up the test's own reference before any step has delivered an answer; the pointer must
    // not be used from here on.
    requester->release();
    settle();
    EXPECT_EQ(path, "/login") << "the request went out and its answer found no one";
}

TEST_F(HttpProxyTest, WithoutAServerThePlayersClockStartsFromTheDevice)
{
    server.stop();
    // The clock is fixed in milliseconds and the player's runs in seconds: 1798761600500 becomes
    // 1798761600, the half second being dropped.
    engine::Clock::instance().setFixed(1798761600500);
    Player* player = EntityMgr::instance()->createPlayer();
    ASSERT_NE(player, nullptr);
    engine::RefPtr<Requester> requester = engine::make<Requester>();
    sendLogin(requester.get());
    settle();
    EXPECT_FALSE(requester->answered.has_value());
    EXPECT_TRUE(loggedLine("response failed"));
    EXPECT_EQ(player->getServerNowTime(), 1798761600);

    // Any time that is already set will do; 42 is far from the device's time, so an overwrite
    // would show.
    player->setServerNowTime(42);
    sendLogin(requester.get());
    settle();
    EXPECT_EQ(player->getServerNowTime(), 42) << "a clock that the server set is left alone";
    // The clock is shared by the process, so a fixed time left here would leak into later tests.
    engine::Clock::instance().useSystemClock();
}

TEST_F(HttpProxyTest, UnknownRequestTypeIsReportedAndSentNowhere)
{
    engine::RefPtr<Requester> requester = engine::make<Requester>();
    // 7 is cast past the enum's type check. The failed assertion is a line in the log and not an
    // abort, so the test goes on, and the empty path shows that no request reached the server.
    sendLogin(requester.get(), static_cast<net::RequestType>(7));
    settle();
    EXPECT_TRUE(loggedLine("Assert failed: the first argument must be RequestType."));
    EXPECT_FALSE(requester->answered.has_value());
    EXPECT_TRUE(path.empty());
}

} // namespace
