#include "StandInServer.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <rapidjson/document.h>

#include <chrono>

namespace {

TEST(StandInServerTest, AnswersLoginOverLoopbackUntilStopped)
{
    host::StandInServer server;
    EXPECT_EQ(server.address(), "");
    ASSERT_TRUE(server.start());
    std::string address = server.address();
    ASSERT_EQ(address.rfind("http://127.0.0.1:", 0), 0u) << address;
    int port = std::stoi(address.substr(17));

    // Read before the request goes out, so the server's time cannot be smaller; the 60 seconds
    // above it leave room for a slow run.
    long long before
        = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    httplib::Client client("127.0.0.1", port);
    auto answer = client.Post("/login", R"({"channel":"c","id":"login","version":"1"})", "application/json");
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 200);
    rapidjson::Document reply;
    reply.Parse(answer->body.c_str());
    ASSERT_TRUE(reply.IsObject()) << answer->body;
    EXPECT_EQ(reply["ackMsgFlag"].GetInt(), 0);
    EXPECT_EQ(reply["version"].GetInt(), host::StandInServer::kMinimumVersion);
    EXPECT_GE(reply["time"].GetInt64(), before) << "the server's clock is the time now";
    EXPECT_LE(reply["time"].GetInt64(), before + 60);
    EXPECT_EQ(reply["reviveVideoRate"].GetInt(), host::StandInServer::kReviveVideoRate);
    EXPECT_EQ(server.loginsAnswered(), 1);

    EXPECT_EQ(client.Post("/shop", "{}", "application/json")->status, 404) << "it knows only the login";

    server.stop();
    // The second call shows that stopping twice does no harm.
    server.stop();
    EXPECT_FALSE(client.Post("/login", "{}", "application/json")) << "a stopped server frees its port";
}

TEST(StandInServerTest, RefusesWhatIsNoLoginRequest)
{
    for (const char* body : {"", "garbage", "[]", R"({"id":"shop"})", R"({"id":7})"}) {
        rapidjson::Document reply;
        reply.Parse(host::StandInServer::loginReply(body, 1000).c_str());
        EXPECT_EQ(reply["ackMsgFlag"].GetInt(), 1) << body;
        EXPECT_FALSE(reply.HasMember("time")) << body;
    }
    rapidjson::Document reply;
    reply.Parse(host::StandInServer::loginReply(R"({"id":"login"})", 1798761600).c_str());
    EXPECT_EQ(reply["time"].GetInt64(), 1798761600);
}

} // namespace
