#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace host {

// The game server a phone would reach, answering "login" over real HTTP on a free loopback port. The game
// is sent to it only when its net table holds the sample address: a deployment's own address is left alone.
class StandInServer {
public:
    // The address the sample net table names; nothing answers there but this stand-in.
    static constexpr const char* kSampleAddress = "http://game-server.quillmar.invalid/";
    // The oldest client version it lets play, and the chance of a revive video it hands out, in percent.
    static constexpr int kMinimumVersion = 1;
    static constexpr int kReviveVideoRate = 30;

    StandInServer();
    ~StandInServer();
    StandInServer(const StandInServer&) = delete;
    StandInServer& operator=(const StandInServer&) = delete;

    // Binds a free loopback port and serves on a thread of its own. False when no port could be had.
    bool start();
    // Waits for the request under way, if any, and frees the port. Safe to call twice.
    void stop();
    // Where it serves, such as "http://127.0.0.1:40123/"; empty while stopped.
    std::string address() const;
    int loginsAnswered() const { return logins; }

    // The "login" reply to a request body: success with the minimum version, the server's time in seconds
    // and the revive-video rate, or a failure flag for a body that is no login request.
    static std::string loginReply(const std::string& requestBody, long long nowSeconds);

private:
    std::unique_ptr<httplib::Server> server;
    std::thread listener;
    int port = 0;
    std::atomic<bool> serving{false};
    std::atomic<int> logins{0};
};

} // namespace host
