// Any bytes as the game server's answer to the home screen's login, over real HTTP from a loopback server:
// the proxy parses it and the home screen's reader takes what it can.
#include "FuzzSupport.h"

#include "Core/Director.h"
#include "Core/Ref.h"
#include "GUI/Menu/HomeForm.h"
#include "Io/FileUtils.h"
#include "Net/HttpClient.h"
#include "Net/HttpProxy.h"

#include <httplib.h>

#include <chrono>
#include <fstream>
#include <mutex>
#include <thread>

namespace {

using namespace std::chrono_literals;

// Whoever asked: it reads the answer as the home screen does.
class Requester : public engine::Ref {
public:
    void onReply(bool success, const rapidjson::Document& reply, void*)
    {
        if (success)
            HomeForm::readLoginAnswer(reply);
    }
};

// Serves whatever the current input is to every "/login".
class Server {
public:
    Server()
    {
        http.Post("/login", [this](const httplib::Request&, httplib::Response& response) {
            std::lock_guard<std::mutex> hold(lock);
            response.set_content(reply, "application/json");
        });
        port = http.bind_to_any_port("127.0.0.1");
        listener = std::thread([this] { http.listen_after_bind(); });
        while (!http.is_running())
            std::this_thread::sleep_for(1ms);
    }
    ~Server()
    {
        http.stop();
        listener.join();
    }
    void answer(std::string text)
    {
        std::lock_guard<std::mutex> hold(lock);
        reply = std::move(text);
    }
    int getPort() const { return port; }

private:
    httplib::Server http;
    std::thread listener;
    std::mutex lock;
    std::string reply;
    int port = 0;
};

Server& server()
{
    static Server* running = [] {
        fuzz::start();
        auto* made = new Server();
        fuzz::putResource(
            "Config/TabNet.json", "{\"url\": \"http://127.0.0.1:" + std::to_string(made->getPort()) + "/\"}");
        net::HttpProxy::instance()->initNetServer();
        return made;
    }();
    return *running;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    server().answer(std::string(reinterpret_cast<const char*>(data), size));
    engine::RefPtr<Requester> requester = engine::make<Requester>();
    net::Parameters parameters{{"id", "login"}, {"version", "12"}};
    net::HttpProxy::instance()->sendRequest(net::RequestType_Post, requester.get(), &Requester::onReply, parameters);
    auto& client = engine::HttpClient::getInstance();
    for (int i = 0; i < 100000 && client.getPendingCount() > 0; ++i) {
        engine::Director::instance().step();
        std::this_thread::sleep_for(50us);
    }
    engine::Director::instance().step();
    return 0;
}
