#pragma once
// The process's web transfers: one libcurl multi handle that advances every sent WebRequest.
// The engine calls Poll() once per frame; it never blocks. Main thread only. The instance is never
// destroyed, so that requests held in static storage can still unregister at exit.
#include <chrono>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include <curl/curl.h>

namespace engine {

class WebRequest;

class WebRequests {
  public:
    WebRequests(const WebRequests&) = delete;
    WebRequests& operator=(const WebRequests&) = delete;

    // Moves every transfer on as far as it can go without waiting and completes the finished ones.
    void Poll();
    // Sleeps until a transfer has something to do or at most maxWait, then polls. For blocking
    // waits only; a frame must never call it. Once the stop condition holds it cancels every
    // transfer instead of waiting.
    void PollWaiting(std::chrono::milliseconds maxWait);
    // Requests sent and not yet done.
    std::size_t InFlight() const { return transfers_.size(); }

    // Ends every request in flight as a connection error with `reason`.
    void CancelAll(const std::string& reason);
    // What blocking waits ask before each slice of their wait, so that a quit (a signal) is not
    // held up by the network; null for nothing.
    void SetStopCondition(std::function<bool()> stop) { stop_ = std::move(stop); }

  private:
    friend class WebRequest;
    friend WebRequests& webRequests();
    WebRequests();

    // False when the transfer cannot be started; the request then fails at once.
    bool Add(CURL* easy);
    void Remove(CURL* easy);

    CURLM* multi_ = nullptr;
    std::vector<CURL*> transfers_;
    std::function<bool()> stop_;
};

// The one instance, created (with libcurl's global set-up) on first use.
WebRequests& webRequests();

}  // namespace engine
