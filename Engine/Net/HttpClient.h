#pragma once

#include "Net/HttpRequest.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

namespace engine {

// Sends requests one after another on a thread of its own, so that a slow server never stalls a frame, and
// hands each reply to its callback on the engine thread in the step after the transfer ended.
class HttpClient {
public:
    static HttpClient& getInstance();

    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Keeps the request until its reply has been delivered or dropped.
    void send(HttpRequest* request);

    // Requests sent whose reply has not been delivered yet.
    size_t getPendingCount() const { return inFlight.size(); }
    // Drops every reply still to come (end of the game, tests).
    void cancelAll();

    // Delivers the replies that have arrived; the director calls this each step.
    void deliverFinished();

private:
    struct Job {
        uint64_t id = 0;
        std::string url;
        std::vector<char> body;
        std::vector<std::string> headers;
        double timeoutSeconds = 0;
        size_t maxResponseSize = 0;
        std::shared_ptr<std::atomic<bool>> cancelled;
    };
    struct Result {
        uint64_t id = 0;
        bool succeeded = false;
        long code = 0;
        std::vector<char> data;
        std::string error;
    };

    void work();
    Result transfer(void* handle, const Job& job);

    uint64_t nextId = 1;
    std::map<uint64_t, RefPtr<HttpRequest>> inFlight;

    std::mutex lock;
    std::condition_variable wake;
    std::deque<Job> jobs;
    std::deque<Result> finished;
    std::atomic<bool> stopping{false};
    std::thread worker;
};

} // namespace engine
