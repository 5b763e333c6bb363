#pragma once
// The process's web transfers: what advances every sent WebRequest. The engine calls Poll() once
// per frame; it never blocks. Main thread only. The transfers are libcurl's, in the web-request
// module (WebRequestsModule.h), as is the URL parser; the instance is never destroyed, so that
// requests held in static storage can still unregister at exit.
#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "platform/net/WebTransfer.h"

namespace engine {

// A URL's parts as libcurl's parser reads them.
struct UrlParts {
    std::string scheme;
    std::string path;   // decoded, dot segments removed
    std::string query;  // decoded
};

class WebRequests {
  public:
    virtual ~WebRequests() = default;
    WebRequests(const WebRequests&) = delete;
    WebRequests& operator=(const WebRequests&) = delete;

    // Moves every transfer on as far as it can go without waiting and completes the finished ones.
    virtual void Poll() = 0;
    // Sleeps until a transfer has something to do or at most maxWait, then polls. For blocking
    // waits only; a frame must never call it. Once the stop condition holds it cancels every
    // transfer instead of waiting.
    void PollWaiting(std::chrono::milliseconds maxWait);
    // Requests sent and not yet done.
    virtual std::size_t InFlight() const = 0;

    // Ends every request in flight as a connection error with `reason`.
    virtual void CancelAll(const std::string& reason) = 0;
    // What blocking waits ask before each slice of their wait, so that a quit (a signal) is not
    // held up by the network; null for nothing. Process-wide, so that it can be set before the
    // transfers exist.
    static void SetStopCondition(std::function<bool()> stop);

    // The parts of `url`; nullopt when it is none.
    virtual std::optional<UrlParts> SplitUrl(const std::string& url) const = 0;

  protected:
    WebRequests() = default;

  private:
    friend class WebRequest;

    // Starts the transfer of `transfer`; why it cannot, else empty (the request then fails).
    virtual std::string Add(WebTransfer& transfer, const WebTransfer::Settings& settings) = 0;
    // Drops the transfer of `transfer`, which is in flight, without telling it.
    virtual void Remove(WebTransfer& transfer) = 0;
    // Sleeps until a transfer has something to do or at most maxWait.
    virtual void Wait(std::chrono::milliseconds maxWait) = 0;
};

// The one instance, the web-request module's: the first use waits for the module to be open.
// Throws std::runtime_error when it cannot be opened.
WebRequests& webRequests();

}  // namespace engine
