/*
 * Moves POST requests to a worker thread and brings their replies back to the engine thread.
 * send() copies what a transfer needs into a job and keeps the request in inFlight; work() takes
 * the jobs in order, runs each through transfer() and queues a result; deliverFinished() matches
 * results to requests by id and calls back. inFlight and nextId are used without the mutex, so
 * send(), cancelAll() and deliverFinished() must stay on one thread. The two queues are shared and
 * need the mutex, while the cancel and stop flags are atomic because a running transfer polls
 * them.
 */
#include "Net/HttpClient.h"

#include "Core/Director.h"
#include "Core/Log.h"

#include <curl/curl.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// A server that does not answer the connection by then is taken for gone, even if the request allows longer.
constexpr long kConnectTimeoutMillis = 10000;

struct Sink {
    std::vector<char>* data = nullptr;
    size_t limit = 0;
    bool overLimit = false;
};

// The length is tested before the bytes are added, so the buffer never passes the limit. With a
// limit of 1000 and 900 bytes held, a piece of 200 is refused whole.
size_t collect(char* bytes, size_t size, size_t count, void* user)
{
    auto* sink = static_cast<Sink*>(user);
    size_t length = size * count;
    if (sink->data->size() + length > sink->limit) {
        sink->overLimit = true;
        return 0; // ends the transfer with a write error
    }
    sink->data->insert(sink->data->end(), bytes, bytes + length);
    return length;
}

struct Abort {
    const std::atomic<bool>* cancelled = nullptr;
    const std::atomic<bool>* stopping = nullptr;
};

// A nonzero return makes curl abandon the transfer. curl also calls this while no data arrives, so
// a cancel can cut short a silent server.
int progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    auto* abort = static_cast<Abort*>(user);
    return abort->cancelled->load() || abort->stopping->load() ? 1 : 0;
}

long millis(double seconds, double fallback)
{
    // Written as a negation so that NaN, which fails every comparison, also takes the fallback.
    // 2.5 gives 2500; zero, a negative or an infinite value gives the fallback.
    if (!(seconds > 0) || !std::isfinite(seconds))
        seconds = fallback;
    // A day is far beyond any request of the game and keeps the value in range.
    return static_cast<long>(std::min(seconds, 86400.0) * 1000);
}
} // namespace

HttpClient& HttpClient::getInstance()
{
    static HttpClient client;
    return client;
}

HttpClient::HttpClient()
{
    curl_global_init(CURL_GLOBAL_DEFAULT);
}

HttpClient::~HttpClient()
{
    {
        // Set under the mutex although it is atomic: otherwise the worker could test its wait
        // condition, miss the notification, then sleep for good while join() waits for it.
        std::lock_guard guard(lock);
        stopping = true;
    }
    wake.notify_all();
    if (worker.joinable())
        worker.join();
}

void HttpClient::send(HttpRequest* request)
{
    if (!logAssert(request != nullptr, "HttpClient::send: request is null"))
        return;
    Job job;
    job.id = nextId++;
    job.url = request->getUrl();
    job.body = request->getRequestData();
    job.headers = request->getHeaders();
    job.timeoutSeconds = request->getTimeout();
    job.maxResponseSize = request->getMaxResponseSize();
    job.cancelled = request->cancelFlag();
    inFlight.emplace(job.id, request);
    // Registered on every send: the director forgets its services when it is reset.
    Director::instance().addStepService(this, [this] { deliverFinished(); });
    {
        std::lock_guard guard(lock);
        jobs.push_back(std::move(job));
        // The thread starts with the first request, so a client that sends nothing has none to
        // join.
        if (!worker.joinable())
            worker = std::thread([this] { work(); });
    }
    wake.notify_one();
}

void HttpClient::cancelAll()
{
    // The flags come first, because a transfer already running is in neither queue and only its
    // flag reaches it. The result it still queues finds no entry in inFlight and is ignored.
    for (auto& [id, request] : inFlight)
        request->cancel();
    inFlight.clear();
    std::lock_guard guard(lock);
    jobs.clear();
    finished.clear();
}

void HttpClient::deliverFinished()
{
    std::deque<Result> arrived;
    {
        std::lock_guard guard(lock);
        // Taken out in one swap so that callbacks run without the mutex; one that calls send()
        // would otherwise lock it twice and hang.
        arrived.swap(finished);
    }
    for (auto& result : arrived) {
        auto found = inFlight.find(result.id);
        if (found == inFlight.end())
            continue;
        RefPtr<HttpRequest> request = found->second;
        // Removed before the callback, so that getPendingCount() no longer counts this request
        // there. The local RefPtr keeps it alive meanwhile.
        inFlight.erase(found);
        if (request->isCancelled() || request->isOwnerGone() || !request->getResponseCallback())
            continue;
        auto* response = make<HttpResponse>(
            request.get(), result.succeeded, result.code, std::move(result.data), std::move(result.error));
        // A copy, so that the callback may replace or drop the request's own.
        HttpRequest::Callback callback = request->getResponseCallback();
        callback(this, response);
    }
}

void HttpClient::work()
{
    // One handle serves the whole life of the thread, which lets curl reuse open connections
    // between requests.
    CURL* handle = curl_easy_init();
    for (;;) {
        Job job;
        {
            std::unique_lock guard(lock);
            wake.wait(guard, [this] { return stopping || !jobs.empty(); });
            if (stopping)
                break;
            job = std::move(jobs.front());
            jobs.pop_front();
        }
        // Even a request cancelled before it started reports back, so that the client lets go of it.
        Result result{job.id, false, 0, {}, "cancelled"};
        if (!handle)
            result.error = "cannot start a transfer";
        else if (!job.cancelled->load())
            result = transfer(handle, job);
        std::lock_guard guard(lock);
        finished.push_back(std::move(result));
    }
    if (handle)
        curl_easy_cleanup(handle);
}

HttpClient::Result HttpClient::transfer(void* handle, const Job& job)
{
    CURL* curl = static_cast<CURL*>(handle);
    curl_easy_reset(curl);
    Result result;
    result.id = job.id;
    // The sink writes straight into result.data, so result has to stay in place until
    // curl_easy_perform() returns.
    Sink sink{&result.data, job.maxResponseSize, false};
    Abort abort{job.cancelled.get(), &stopping};
    char errorText[CURL_ERROR_SIZE] = {};

    curl_slist* headerList = nullptr;
    for (const auto& line : job.headers)
        headerList = curl_slist_append(headerList, line.c_str());
    // Without this, curl waits for a "continue" that small servers never send before a larger body.
    headerList = curl_slist_append(headerList, "Expect:");

    long totalMillis = millis(job.timeoutSeconds, HttpRequest::kDefaultTimeoutSeconds);
    curl_easy_setopt(curl, CURLOPT_URL, job.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_POST, 1L);
    // curl keeps only a pointer to the body; the job outlives the transfer, so no copy is needed.
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, job.body.data());
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(job.body.size()));
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headerList);
    // Keeps curl from using signals for time-outs, which do not mix with threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, totalMillis);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, std::min(totalMillis, kConnectTimeoutMillis));
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(job.maxResponseSize));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, collect);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, progress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &abort);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);

    CURLcode code = curl_easy_perform(curl);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &result.code);
    curl_slist_free_all(headerList);
    // The handle outlives this call but errorText does not, so curl must let go of the buffer.
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, nullptr);

    // Tested before the general failure, since stopping in collect() surfaces as a mere write
    // error. The partial data is dropped, whereas a reply with a status outside 2xx keeps its
    // body.
    if (sink.overLimit || code == CURLE_FILESIZE_EXCEEDED) {
        result.error = "the reply is longer than " + std::to_string(job.maxResponseSize) + " bytes";
        result.data.clear();
    } else if (code != CURLE_OK) {
        result.error = errorText[0] ? errorText : curl_easy_strerror(code);
    } else if (result.code < 200 || result.code > 299) {
        result.error = "HTTP status " + std::to_string(result.code);
    } else {
        result.succeeded = true;
    }
    return result;
}

} // namespace engine
