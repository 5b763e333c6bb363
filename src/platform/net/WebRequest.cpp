#include "platform/net/WebRequest.h"

#include <cmath>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "platform/net/FileUrls.h"
#include "platform/net/WebRequests.h"

namespace engine {

namespace {

constexpr long kMaxRedirects = 5;
constexpr std::chrono::milliseconds kBlockingPollSlice{100};

}  // namespace

// The curl side of a request in flight.
struct WebRequest::Transfer {
    Transfer() : easy(curl_easy_init()) {}
    ~Transfer() { curl_easy_cleanup(easy); }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    CURL* easy;
    char errors[CURL_ERROR_SIZE] = {};
    std::string statusLine;
    bool bodyTooLarge = false;
};

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) {
    return std::shared_ptr<WebRequest>(new WebRequest(std::move(url)));
}

WebRequest::WebRequest(std::string url) : manager_(webRequests()), url_(std::move(url)) {}

WebRequest::~WebRequest() {
    if (transfer_) {
        manager_.Remove(transfer_->easy);
    }
}

void WebRequest::SetTimeout(double seconds) {
    RequireNotSent("SetTimeout");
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
    transfer_ = std::make_unique<Transfer>();
    std::string problem = StartTransfer();
    if (!problem.empty()) {
        transfer_.reset();
        Fail(std::move(problem));
    }
}

void WebRequest::WaitBlocking() {
    if (!sent_) {
        Send();
    }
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

std::string WebRequest::StartTransfer() {
    CURL* easy = transfer_->easy;
    if (easy == nullptr) {
        return "could not create the web transfer";
    }
    const long timeoutMs = static_cast<long>(std::ceil(timeoutSeconds_ * 1000));
    const CURLcode codes[] = {
        curl_easy_setopt(easy, CURLOPT_URL, url_.c_str()),
        // A file URL got here only once FileUrls found it below the folder it may read.
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR,
                         FileUrls::IsFileUrl(url_) ? "file" : "http,https"),
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https"),
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L),
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects),
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs),
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, timeoutMs),
        // libcurl's defaults already verify; stated so that no one mistakes them for optional.
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L),
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L),
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L),
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer_->errors),
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WebRequest::OnBody),
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, static_cast<void*>(this)),
        curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &WebRequest::OnHeader),
        curl_easy_setopt(easy, CURLOPT_HEADERDATA, static_cast<void*>(this)),
        curl_easy_setopt(easy, CURLOPT_PRIVATE, static_cast<void*>(this)),
    };
    for (const CURLcode code : codes) {
        if (code != CURLE_OK) {
            return std::string("could not set up the web transfer: ") + curl_easy_strerror(code);
        }
    }
    return manager_.Add(easy) ? "" : "could not start the web transfer";
}

void WebRequest::Complete(int curlCode) {
    const auto code = static_cast<CURLcode>(curlCode);
    curl_easy_getinfo(transfer_->easy, CURLINFO_RESPONSE_CODE, &responseCode_);
    if (transfer_->bodyTooLarge) {
        Fail("response body larger than the limit of " + std::to_string(maxBodyBytes_) + " bytes");
    } else if (code != CURLE_OK) {
        Fail(transfer_->errors[0] != '\0' ? transfer_->errors : curl_easy_strerror(code));
    } else if (responseCode_ >= 400) {
        status_ = Status::ProtocolError;
        error_ = transfer_->statusLine.empty() ? "HTTP status " + std::to_string(responseCode_)
                                               : transfer_->statusLine;
    } else {
        status_ = Status::Success;
    }
    transfer_.reset();
}

void WebRequest::Cancel(const std::string& reason) {
    transfer_.reset();
    Fail(reason);
}

void WebRequest::Fail(std::string error) {
    status_ = Status::ConnectionError;
    error_ = std::move(error);
    body_.clear();
}

std::size_t WebRequest::OnBody(char* data, std::size_t size, std::size_t count, void* self) {
    auto& request = *static_cast<WebRequest*>(self);
    const std::size_t bytes = size * count;
    if (bytes > request.maxBodyBytes_ - request.body_.size()) {
        request.transfer_->bodyTooLarge = true;
        return 0;  // curl ends the transfer with a write error
    }
    request.body_.append(data, bytes);
    return bytes;
}

std::size_t WebRequest::OnHeader(char* data, std::size_t size, std::size_t count, void* self) {
    auto& request = *static_cast<WebRequest*>(self);
    std::string_view line(data, size * count);
    if (line.starts_with("HTTP/")) {
        // A new response begins (after a redirect): only the last one counts.
        while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) {
            line.remove_suffix(1);
        }
        request.transfer_->statusLine = line;
        request.body_.clear();
    }
    return size * count;
}

}  // namespace engine
