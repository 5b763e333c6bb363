#pragma once
// One HTTP GET with a time-out. It is configured, sent once, then read. Sending never blocks: the
// engine's per-frame WebRequests::Poll() advances it, and a routine waits for IsDone(); code that
// must have the answer before it goes on calls WaitBlocking(). Only http and https URLs are
// fetched, and file URLs below the folder FileUrls allows; TLS certificates are always verified,
// and bodies over the size cap are refused.
// Shared-owned so that a routine and its component can both hold it; dropping the last reference
// while the transfer runs cancels it. Main thread only.
#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/net/WebTransfer.h"

namespace engine {

class WebRequests;

class WebRequest final : private WebTransfer {
  public:
    enum class Status { InProgress, Success, ConnectionError, ProtocolError };

    static constexpr double kDefaultTimeoutSeconds = 60;
    static constexpr double kMaxTimeoutSeconds = 24 * 60 * 60;
    static constexpr std::size_t kDefaultMaxBodyBytes = 4 * 1024 * 1024;

    // A GET of url; nothing goes out before Send() or WaitBlocking().
    static std::shared_ptr<WebRequest> Get(std::string url);
    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    // Bounds both the connection and the whole transfer. Throws std::invalid_argument outside
    // (0, kMaxTimeoutSeconds] and std::logic_error once sent.
    void SetTimeout(double seconds);
    // A longer body ends the request as a connection error. Throws std::logic_error once sent.
    void SetMaxBodyBytes(std::size_t bytes);

    // Starts the transfer and returns at once. Throws std::logic_error when sent before.
    void Send();
    // Sends when not sent yet, then drives the transfers on this thread until this one is done;
    // the time-out bounds the wait.
    void WaitBlocking();

    bool IsDone() const { return status_ != Status::InProgress; }
    bool IsSent() const { return sent_; }
    Status Result() const { return status_; }
    // Why the request failed: curl's description, or the status line of an HTTP error.
    const std::string& Error() const { return error_; }
    // The HTTP status of the last response, 0 when none was received.
    long ResponseCode() const { return responseCode_; }
    // The body of a success or of an HTTP error response; empty after a connection error.
    const std::string& Text() const { return body_; }
    std::span<const unsigned char> Bytes() const;
    const std::string& Url() const { return url_; }

  private:
    explicit WebRequest(std::string url);
    void RequireNotSent(const char* operation) const;
    void Fail(std::string error);

    // What the transfer tells, once handed to the manager.
    bool OnBody(std::string_view data) override;
    void OnHeader(std::string_view line) override;
    void OnDone(const std::string& error, long responseCode) override;
    void OnCancelled(const std::string& reason) override;

    WebRequests& manager_;
    std::string url_;
    double timeoutSeconds_ = kDefaultTimeoutSeconds;
    std::size_t maxBodyBytes_ = kDefaultMaxBodyBytes;
    bool sent_ = false;
    // True exactly while the manager carries the transfer.
    bool inFlight_ = false;
    // The status line of the last response received.
    std::string statusLine_;
    bool bodyTooLarge_ = false;
    Status status_ = Status::InProgress;
    std::string error_;
    long responseCode_ = 0;
    std::string body_;
};

}  // namespace engine
