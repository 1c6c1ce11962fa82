/*
 * Runs a small HTTP server on a thread of its own and answers POST /login with JSON. start() binds
 * the port first, then launches the listening thread and waits until it runs; stop() takes this
 * down again and also serves the destructor. loginReply() uses no server state, so a reply can be
 * built without a socket. The login count is atomic because request handlers raise it while other
 * threads may read it.
 */
#include "StandInServer.h"

#include "Io/JsonText.h"

#include <httplib.h>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <chrono>
#include <thread>

namespace host {

namespace {
constexpr int kAckSuccess = 0;
constexpr int kAckRefused = 1;
// A login request is a few dozen bytes; anything far longer is not one.
constexpr size_t kMaxRequestBytes = 16 * 1024;
constexpr int kStartMillis = 2000;

std::string write(const rapidjson::Document& reply)
{
    rapidjson::StringBuffer text;
    rapidjson::Writer<rapidjson::StringBuffer> writer(text);
    reply.Accept(writer);
    return text.GetString();
}
} // namespace

StandInServer::StandInServer() = default;

StandInServer::~StandInServer()
{
    stop();
}

bool StandInServer::start()
{
    if (serving)
        return true;
    // stop() destroys the server object, so a new start makes and configures a new one.
    server = std::make_unique<httplib::Server>();
    server->set_payload_max_length(kMaxRequestBytes);
    // One request a connection, so that stopping waits for no idle client.
    server->set_keep_alive_max_count(1);
    // The handler runs on the server's threads and uses this object, which therefore has to
    // outlive them; stop() in the destructor sees to that. The clock is read here so that
    // loginReply() depends on its arguments alone.
    server->Post("/login", [this](const httplib::Request& request, httplib::Response& response) {
        long long now
            = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
                  .count();
        response.set_content(loginReply(request.body, now), "application/json");
        ++logins;
    });
    // Binding apart from listening makes the port known before the thread starts, so address() is
    // complete once start() returns true.
    port = server->bind_to_any_port("127.0.0.1");
    if (port <= 0) {
        server.reset();
        port = 0;
        return false;
    }
    serving = true;
    listener = std::thread([this] { server->listen_after_bind(); });
    // A stop before the loop runs would go unheard, and the loop would then never end.
    for (int waited = 0; !server->is_running() && waited < kStartMillis; ++waited)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (!server->is_running()) {
        stop();
        return false;
    }
    return true;
}

void StandInServer::stop()
{
    if (!server)
        return;
    // The order matters: stopping ends the listening loop, joining waits for its thread, and only
    // then may the server that thread uses be destroyed.
    server->stop();
    if (listener.joinable())
        listener.join();
    server.reset();
    serving = false;
    port = 0;
}

std::string StandInServer::address() const
{
    return serving ? "http://127.0.0.1:" + std::to_string(port) + "/" : std::string();
}

std::string StandInServer::loginReply(const std::string& requestBody, long long nowSeconds)
{
    rapidjson::Document request;
    // The checks run from left to right, and each guards the next: RapidJSON members may be looked
    // up only in an object, and a value read as a string only if it is one. {"id":"login"} gets
    // flag 0 and the three further fields; [] or {"id":7} gets flag 1 alone.
    bool isLogin = engine::parseJson(request, requestBody).empty() && request.IsObject() && request.HasMember("id")
        && request["id"].IsString() && std::string(request["id"].GetString()) == "login";

    rapidjson::Document reply(rapidjson::kObjectType);
    auto& memory = reply.GetAllocator();
    reply.AddMember("ackMsgFlag", isLogin ? kAckSuccess : kAckRefused, memory);
    if (isLogin) {
        reply.AddMember("version", kMinimumVersion, memory);
        // The cast names one of the integer types RapidJSON stores.
        reply.AddMember("time", static_cast<int64_t>(nowSeconds), memory);
        reply.AddMember("reviveVideoRate", kReviveVideoRate, memory);
    }
    return write(reply);
}

} // namespace host
