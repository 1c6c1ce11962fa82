/*
 * Sends requests to the game server as JSON and hands each reply to the object that asked.
 * initNetServer has to set the base address before a post is sent; sendParameters then shows the
 * waiting form and passes the body to sendBody, and onHttpRequestCompleted hides the form and
 * calls the requester. A failed request does not reach the requester but may start the player's
 * clock from the device.
 */
#include "Net/HttpProxy.h"

#include "AppDelegate/SceneManager.h"
#include "Core/Clock.h"
#include "Core/Log.h"
#include "Data/ConfigDataCenter.h"
#include "Entity/EntityMgr.h"
#include "Entity/Player.h"
#include "Io/JsonText.h"
#include "Net/HttpClient.h"
#include "Platform/GameFrame.h"
#include "Platform/LaunchSettings.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace net {

namespace {
constexpr const char* kServerError = "Server returns error data!";
constexpr int kAckSuccess = 0;

// Every value is written as a JSON string, numbers included, so an id of 7 goes out as {"id":"7"}.
std::string compactJson(const Parameters& parameters)
{
    rapidjson::StringBuffer text;
    rapidjson::Writer<rapidjson::StringBuffer> writer(text);
    writer.StartObject();
    for (const auto& [name, value] : parameters) {
        writer.Key(name.c_str(), static_cast<rapidjson::SizeType>(name.size()));
        writer.String(value.c_str(), static_cast<rapidjson::SizeType>(value.size()));
    }
    writer.EndObject();
    return text.GetString();
}
} // namespace

HttpProxy::~HttpProxy() = default;

void HttpProxy::initNetServer()
{
    ConfigTable table = ConfigDataCenter::instance()->Net();
    const rapidjson::Document* document = table.document();
    // Without a text url the address keeps its former value.
    if (document && document->IsObject() && document->HasMember("url") && (*document)["url"].IsString())
        baseAddress = (*document)["url"].GetString();
    else if (table)
        engine::logResourceError(table.path(), "no text \"url\"");
    const LaunchSettings& launch = LaunchSettings::current();
    if (!launch.sampleServedAt.empty() && baseAddress == launch.sampleServerAddress)
        baseAddress = launch.sampleServedAt;
}

int HttpProxy::sendParameters(RequestType type, Delivery delivery, Parameters& parameters, void* userData)
{
    gameframe::showWaitingForm();
    // Copied before the channel is added, because sendBody looks up the id here. The caller's own
    // parameters do gain the channel.
    lastParameters = parameters;
    parameters["channel"] = SceneManager::instance()->getChanneId();
    return sendBody(type, std::move(delivery), compactJson(parameters), userData);
}

// Returns 0 whatever happens; the outcome arrives only through the callback.
int HttpProxy::sendBody(RequestType type, Delivery delivery, const std::string& body, void* userData)
{
    requestType = type;
    delivery.userData = userData;
    engine::RefPtr<engine::HttpRequest> request = engine::HttpRequest::create();
    request->setRequestData(body);
    request->setTimeout(kTimeoutSeconds);
    request->setMaxResponseSize(kMaxReplyBytes);
    // The reply is dropped uncalled once the proxy is gone at shut-down.
    request->setOwner(this);
    // The delivery is captured by copy, so replies to overlapping requests each find their own
    // requester.
    request->setResponseCallback([this, delivery](engine::HttpClient* client, engine::HttpResponse* response) {
        onHttpRequestCompleted(client, response, delivery);
    });
    switch (type) {
    case RequestType_Post: {
        // The id is appended to the base address. It comes from the latest sendParameters call,
        // not from the body passed in.
        auto id = lastParameters.find("id");
        request->setUrl(baseAddress + (id == lastParameters.end() ? std::string() : id->second));
        break;
    }
    case RequestType_None:
    case RequestType_Unaddressed:
        break;
    default:
        engine::logAssert(false, "the first argument must be RequestType.");
        break;
    }
    engine::HttpClient::getInstance().send(request.get());
    return 0;
}

void HttpProxy::onHttpRequestCompleted(engine::HttpClient*, engine::HttpResponse* response, const Delivery& delivery)
{
    // Comes before every early return, or a failed request would leave the waiting form up.
    gameframe::hideWaitingForm();
    if (!response)
        return;
    if (!response->isSucceed()) {
        engine::log("response failed");
        engine::log("error buffer: %s", response->getErrorBuffer());
        takeLocalClock();
        return;
    }
    // A requester that has gone has nothing left to show the answer on.
    engine::Ref* target = delivery.target.get();
    if (!target || !delivery.call)
        return;
    rapidjson::Document reply;
    const std::string text = response->getResponseDataString();
    // The order of the tests matters: RapidJSON allows member lookup only on an object and GetInt
    // only on an integer.
    if (!engine::parseJson(reply, text).empty() || !reply.IsObject() || !reply.HasMember("ackMsgFlag")
        || !reply["ackMsgFlag"].IsInt()) {
        gameframe::showMessage(kServerError);
        return;
    }
    // A flag other than 0 still reaches the requester, as false. The reply is a local document, so
    // anything kept from it must be copied during the call.
    delivery.call(target, reply["ackMsgFlag"].GetInt() == kAckSuccess, reply, delivery.userData);
}

void HttpProxy::takeLocalClock()
{
    // Without the server the player's day still has to turn, so the device's clock stands in for it.
    Player* player = EntityMgr::instance()->pPlayer();
    // A time other than 0 is kept, so repeated failures do not reset the clock.
    if (!player || player->getServerNowTime() != 0)
        return;
    // Dividing before the cast matters where long has 32 bits, which hold less than 25 days of
    // milliseconds.
    player->setServerNowTime(static_cast<long>(engine::Clock::instance().nowMillis() / 1000));
    player->startServerNowTimeUpdate();
}

} // namespace net
