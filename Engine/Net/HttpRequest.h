#pragma once

#include "Core/Ref.h"

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class HttpClient;
class HttpResponse;

// One POST to a server. The reply callback runs on the engine thread during a step. Whoever may be gone by
// then either names itself as the owner (its reply is dropped once it is destroyed) or calls cancel().
class HttpRequest : public Ref {
public:
    using Callback = std::function<void(HttpClient*, HttpResponse*)>;

    static constexpr double kDefaultTimeoutSeconds = 30;
    static constexpr size_t kDefaultMaxResponseSize = 4u << 20;

    static HttpRequest* create() { return make<HttpRequest>(); }

    void setUrl(const std::string& address) { url = address; }
    const std::string& getUrl() const { return url; }

    void setRequestData(const char* data, size_t size) { body.assign(data, data + size); }
    void setRequestData(const std::string& text) { body.assign(text.begin(), text.end()); }
    const std::vector<char>& getRequestData() const { return body; }

    // Whole header lines, such as "Content-Type: application/json".
    void setHeaders(std::vector<std::string> lines) { headers = std::move(lines); }
    const std::vector<std::string>& getHeaders() const { return headers; }

    void setTag(const std::string& name) { tag = name; }
    const std::string& getTag() const { return tag; }

    void setResponseCallback(Callback callback) { onResponse = std::move(callback); }
    const Callback& getResponseCallback() const { return onResponse; }

    // The whole exchange, connection included, must end within this time or it fails.
    void setTimeout(double seconds) { timeoutSeconds = seconds; }
    double getTimeout() const { return timeoutSeconds; }
    // A reply longer than this fails instead of growing without bound.
    void setMaxResponseSize(size_t bytes) { maxResponseSize = bytes; }
    size_t getMaxResponseSize() const { return maxResponseSize; }

    // The reply is dropped, uncalled, once the owner has been destroyed.
    void setOwner(Ref* object)
    {
        owner = object;
        hasOwner = object != nullptr;
    }
    bool isOwnerGone() const { return hasOwner && !owner; }

    // Drops the reply and ends the transfer early. Safe to call at any time, also from the callback's owner's
    // destructor.
    void cancel() { cancelled->store(true); }
    bool isCancelled() const { return cancelled->load(); }
    // The flag shared with the transfer thread.
    const std::shared_ptr<std::atomic<bool>>& cancelFlag() const { return cancelled; }

private:
    std::string url;
    std::vector<char> body;
    std::vector<std::string> headers;
    std::string tag;
    Callback onResponse;
    double timeoutSeconds = kDefaultTimeoutSeconds;
    size_t maxResponseSize = kDefaultMaxResponseSize;
    WeakPtr<Ref> owner;
    bool hasOwner = false;
    std::shared_ptr<std::atomic<bool>> cancelled = std::make_shared<std::atomic<bool>>(false);
};

// What came back. A failure (no connection, time-out, a reply over the limit, a status outside 2xx) has
// isSucceed() false and says why in getErrorBuffer(); the code is the HTTP status, or 0 without one.
class HttpResponse : public Ref {
public:
    HttpResponse(HttpRequest* request, bool succeeded, long code, std::vector<char> data, std::string error)
        : request(request)
        , succeeded(succeeded)
        , code(code)
        , data(std::move(data))
        , error(std::move(error))
    { }

    HttpRequest* getHttpRequest() const { return request.get(); }
    bool isSucceed() const { return succeeded; }
    long getResponseCode() const { return code; }
    std::string getResponseDataString() const { return std::string(data.begin(), data.end()); }
    const char* getErrorBuffer() const { return error.c_str(); }

private:
    RefPtr<HttpRequest> request;
    bool succeeded = false;
    long code = 0;
    std::vector<char> data;
    std::string error;
};

} // namespace engine
