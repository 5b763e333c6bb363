/*
 * Carries one GET from set-up to its final status. Send either settles a file URL on the spot or
 * hands the request to the manager, which reports back through OnHeader, OnBody and then OnDone or
 * OnCancelled. Those set the status that IsDone and WaitBlocking look at. The setters work only
 * before Send.
 */
#include "platform/net/WebRequest.h"

#include <cmath>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "platform/net/FileUrls.h"
#include "platform/net/WebRequests.h"

namespace engine {

namespace {

// The longest single wait, and so about how long a quit can go unnoticed in WaitBlocking.
constexpr std::chrono::milliseconds kBlockingPollSlice{100};

}  // namespace

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) {
    return std::shared_ptr<WebRequest>(new WebRequest(std::move(url)));
}

// Creating a request already asks for the transfers, so it may wait for their module to open, or
// throw.
WebRequest::WebRequest(std::string url) : manager_(webRequests()), url_(std::move(url)) {}

WebRequest::~WebRequest() {
    // The manager refers to this object while the transfer runs, so it must let go before the
    // memory does.
    if (inFlight_) {
        manager_.Remove(*this);
    }
}

void WebRequest::SetTimeout(double seconds) {
    RequireNotSent("SetTimeout");
    // Written as a negated range so that NaN, which fails both comparisons, is rejected too.
    if (!(seconds > 0 && seconds <= kMaxTimeoutSeconds)) {
        throw std::invalid_argument("WebRequest time-out out of range: " + std::to_string(seconds));
    }
    timeoutSeconds_ = seconds;
}

void WebRequest::SetMaxBodyBytes(std::size_t bytes) {
    RequireNotSent("SetMaxBodyBytes");
    maxBodyBytes_ = bytes;
}

void WebRequest::Send() {
    RequireNotSent("Send");
    sent_ = true;
    if (FileUrls::IsFileUrl(url_)) {
        const FileUrls::Answer answer = FileUrls::Resolve(url_);
        switch (answer.kind) {
            case FileUrls::Answer::Kind::File:
                break;  // read by curl, as any download
            case FileUrls::Answer::Kind::Text:
                status_ = Status::Success;
                responseCode_ = 200;
                body_ = answer.text;
                return;
            case FileUrls::Answer::Kind::NotFound:
                status_ = Status::ProtocolError;
                responseCode_ = 404;
                error_ = answer.text;
                return;
            case FileUrls::Answer::Kind::Refused:
                Fail(answer.text);
                return;
        }
    }
    // Rounding up keeps a tiny time-out from becoming zero: 0.0004 s gives 1 ms.
    const WebTransfer::Settings settings{url_, FileUrls::IsFileUrl(url_),
                                         static_cast<long>(std::ceil(timeoutSeconds_ * 1000))};
    std::string problem = manager_.Add(*this, settings);
    if (!problem.empty()) {
        Fail(std::move(problem));
        return;
    }
    inFlight_ = true;
}

void WebRequest::WaitBlocking() {
    if (!sent_) {
        Send();
    }
    // A cancelled transfer ends the loop too, since OnCancelled sets a connection error.
    while (!IsDone()) {
        manager_.PollWaiting(kBlockingPollSlice);
    }
}

std::span<const unsigned char> WebRequest::Bytes() const {
    return {reinterpret_cast<const unsigned char*>(body_.data()), body_.size()};
}

void WebRequest::RequireNotSent(const char* operation) const {
    if (sent_) {
        throw std::logic_error(std::string("WebRequest::") + operation + " after Send: " + url_);
    }
}

void WebRequest::OnDone(const std::string& error, long responseCode) {
    inFlight_ = false;
    responseCode_ = responseCode;
    // Tested first, so that the size message replaces the error the transfer itself reported.
    if (bodyTooLarge_) {
        Fail("response body larger than the limit of " + std::to_string(maxBodyBytes_) + " bytes");
    } else if (!error.empty()) {
        Fail(error);
    } else if (responseCode_ >= 400) {
        status_ = Status::ProtocolError;
        error_ = statusLine_.empty() ? "HTTP status " + std::to_string(responseCode_) : statusLine_;
    } else {
        status_ = Status::Success;
    }
}

void WebRequest::OnCancelled(const std::string& reason) {
    inFlight_ = false;
    Fail(reason);
}

void WebRequest::Fail(std::string error) {
    status_ = Status::ConnectionError;
    error_ = std::move(error);
    body_.clear();
}

bool WebRequest::OnBody(std::string_view data) {
    // The body never exceeds the limit, so the subtraction cannot wrap. With a limit of 10 and 8
    // bytes held, 2 more fit and 3 are refused whole.
    if (data.size() > maxBodyBytes_ - body_.size()) {
        bodyTooLarge_ = true;
        return false;
    }
    body_.append(data);
    return true;
}

void WebRequest::OnHeader(std::string_view line) {
    if (line.starts_with("HTTP/")) {
        // A new response begins (after a redirect): only the last one counts.
        while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) {
            line.remove_suffix(1);
        }
        statusLine_ = line;
        // Dropping the earlier body also gives the new response the full size limit.
        body_.clear();
    }
}

}  // namespace engine
