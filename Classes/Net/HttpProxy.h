#pragma once

#include "Common/VuqSingleton.h"
#include "Core/Ref.h"

#include <rapidjson/document.h>

#include <functional>
#include <map>
#include <string>

namespace engine {
class HttpClient;
class HttpResponse;
} // namespace engine

namespace net {

// How a request reaches the server: 1 posts to the base address followed by the request's "id"; 0 and 2
// set no address.
enum RequestType : int {
    RequestType_None = 0,
    RequestType_Post = 1,
    RequestType_Unaddressed = 2,
};

using Parameters = std::map<std::string, std::string>;

// The game server, reached with single JSON requests. The parameters go out as one compact object of
// strings; the reply comes back to a member of the requester with a success flag, on the engine thread,
// and only while the requester is alive. The waiting form stands while a request is open.
class HttpProxy : public vuq::Singleton<HttpProxy, engine::Ref> {
public:
    // success is true when the reply's "ackMsgFlag" is 0. The reply lives only for the call.
    template <class Target> using Callback = void (Target::*)(bool success, const rapidjson::Document& reply, void*);

    ~HttpProxy() override;

    // Takes the base address from the net table (or the one the host serves itself).
    void initNetServer();
    const std::string& getBaseAddress() const { return baseAddress; }

    // Adds "channel" to the caller's parameters and posts them. Returns 0.
    template <class Target>
    int sendRequest(
        RequestType type, Target* target, Callback<Target> callback, Parameters& parameters, void* userData = nullptr)
    {
        return sendParameters(type, bind(target, callback), parameters, userData);
    }
    // Posts a finished body to the address of the last request's id, without the waiting form. Returns 0.
    template <class Target>
    int sendRequest(
        RequestType type, Target* target, Callback<Target> callback, const std::string& body, void* userData = nullptr)
    {
        return sendBody(type, bind(target, callback), body, userData);
    }
    // Sends nothing, since the server answers no such request. Returns 0.
    template <class Target> int sendUserRequest(Target*, Callback<Target>, Parameters&, void* = nullptr) { return 0; }

    // The largest reply taken, and how long a request may take as a whole.
    static constexpr size_t kMaxReplyBytes = 64 * 1024;
    static constexpr double kTimeoutSeconds = 10;

private:
    // A requester and its member, called only while the requester lives.
    struct Delivery {
        engine::WeakPtr<engine::Ref> target;
        std::function<void(engine::Ref*, bool, const rapidjson::Document&, void*)> call;
        void* userData = nullptr;
    };

    template <class Target> static Delivery bind(Target* target, Callback<Target> callback)
    {
        Delivery delivery;
        delivery.target = target;
        if (callback)
            delivery.call = [callback](engine::Ref* to, bool success, const rapidjson::Document& reply, void* data) {
                (static_cast<Target*>(to)->*callback)(success, reply, data);
            };
        return delivery;
    }

    int sendParameters(RequestType type, Delivery delivery, Parameters& parameters, void* userData);
    int sendBody(RequestType type, Delivery delivery, const std::string& body, void* userData);
    void onHttpRequestCompleted(engine::HttpClient* client, engine::HttpResponse* response, const Delivery& delivery);
    static void takeLocalClock();

    std::string baseAddress;
    RequestType requestType = RequestType_Post;
    // The last request's parameters, before "channel" was added; their "id" addresses a finished body.
    Parameters lastParameters;
};

} // namespace net
