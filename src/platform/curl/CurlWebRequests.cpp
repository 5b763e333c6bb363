/*
 * Runs web transfers on one libcurl multi handle and reports to their owners. Add sets up an easy
 * handle and lists it; Poll then moves all listed transfers on, and during that call libcurl hands
 * headers and body to the static callbacks, which pass them to the owner. A transfer leaves
 * through Take, whether it finished, was removed or was cancelled, so the list and the multi
 * handle stay in step.
 */
#include "platform/curl/CurlWebRequests.h"

#include <algorithm>
#include <string_view>

namespace engine {

namespace {

constexpr long kMaxRedirects = 5;

}  // namespace

// Held by unique_ptr because libcurl keeps its address and that of its error buffer: the list may
// grow and move its pointers while the transfer itself stays put.
struct CurlWebRequests::Transfer {
    explicit Transfer(WebTransfer& owner) : easy(curl_easy_init()), owner(owner) {}
    ~Transfer() { curl_easy_cleanup(easy); }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    CURL* easy;
    WebTransfer& owner;
    char errors[CURL_ERROR_SIZE] = {};
};

CurlWebRequests::CurlWebRequests(CURLM* multi) : multi_(multi) {}

// Never reached in the game, whose transfers live to the end of the process.
CurlWebRequests::~CurlWebRequests() = default;

std::string CurlWebRequests::Add(WebTransfer& owner, const WebTransfer::Settings& settings) {
    auto transfer = std::make_unique<Transfer>(owner);
    CURL* easy = transfer->easy;
    if (easy == nullptr) {
        return "could not create the web transfer";
    }
    // All options are set before any result is checked. On a failure the early return destroys the
    // transfer, which was not yet listed or added to the multi handle, so there is nothing to
    // undo.
    const CURLcode codes[] = {
        curl_easy_setopt(easy, CURLOPT_URL, settings.url.c_str()),
        // A file URL got here only once FileUrls found it below the folder it may read.
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, settings.fileUrl ? "file" : "http,https"),
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https"),
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L),
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects),
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, settings.timeoutMs),
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, settings.timeoutMs),
        // libcurl's defaults already verify; stated so that no one mistakes them for optional.
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L),
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L),
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L),
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errors),
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &CurlWebRequests::OnBody),
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, static_cast<void*>(transfer.get())),
        curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &CurlWebRequests::OnHeader),
        curl_easy_setopt(easy, CURLOPT_HEADERDATA, static_cast<void*>(transfer.get())),
        curl_easy_setopt(easy, CURLOPT_PRIVATE, static_cast<void*>(transfer.get())),
    };
    for (const CURLcode code : codes) {
        if (code != CURLE_OK) {
            return std::string("could not set up the web transfer: ") + curl_easy_strerror(code);
        }
    }
    // With a null multi handle each Add ends here, so the list stays empty and Poll and CancelAll
    // have nothing to do.
    if (multi_ == nullptr || curl_multi_add_handle(multi_, easy) != CURLM_OK) {
        return "could not start the web transfer";
    }
    transfers_.push_back(std::move(transfer));
    return "";
}

// The handle must leave the multi handle before it is cleaned up, which happens when the caller
// drops the result. The iterator must point at a listed transfer and is invalid afterwards.
std::unique_ptr<CurlWebRequests::Transfer> CurlWebRequests::Take(
    std::vector<std::unique_ptr<Transfer>>::iterator transfer) {
    std::unique_ptr<Transfer> taken = std::move(*transfer);
    transfers_.erase(transfer);
    curl_multi_remove_handle(multi_, taken->easy);
    return taken;
}

void CurlWebRequests::Remove(WebTransfer& owner) {
    const auto transfer = std::find_if(transfers_.begin(), transfers_.end(),
                                       [&](const auto& each) { return &each->owner == &owner; });
    if (transfer != transfers_.end()) {
        Take(transfer);
    }
}

void CurlWebRequests::Poll() {
    if (transfers_.empty()) {
        return;
    }
    int running = 0;
    curl_multi_perform(multi_, &running);
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(multi_, &queued)) {
        if (message->msg != CURLMSG_DONE) {
            continue;
        }
        // The message dies with its handle's removal: take what it says first.
        CURL* easy = message->easy_handle;
        const CURLcode result = message->data.result;
        // The message names only the easy handle, so the list is searched for the transfer that
        // owns it.
        const auto found = std::find_if(transfers_.begin(), transfers_.end(),
                                        [&](const auto& each) { return each->easy == easy; });
        const std::unique_ptr<Transfer> done = Take(found);
        long responseCode = 0;
        // The easy handle is still valid here because done owns it. The code stays 0 when no
        // response came.
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &responseCode);
        std::string error;
        // Only a failed transfer gives an error text, preferably the detailed one from its buffer.
        // An HTTP status is no failure: a 404 arrives with an empty error and the code 404.
        if (result != CURLE_OK) {
            error = done->errors[0] != '\0' ? done->errors : curl_easy_strerror(result);
        }
        // The transfer is already off the list, so InFlight no longer counts it and the owner may
        // start another from this call.
        done->owner.OnDone(error, responseCode);
    }
}

// Sleeps until a transfer has something to do or the time is up; it moves nothing on itself, which
// is left to Poll.
void CurlWebRequests::Wait(std::chrono::milliseconds maxWait) {
    curl_multi_poll(multi_, nullptr, 0, static_cast<int>(maxWait.count()), nullptr);
}

void CurlWebRequests::CancelAll(const std::string& reason) {
    // Takes from the end until the list is empty, without keeping an iterator across OnCancelled,
    // which may change the list. A transfer added during that call is cancelled too.
    while (!transfers_.empty()) {
        const std::unique_ptr<Transfer> cancelled = Take(transfers_.end() - 1);
        cancelled->owner.OnCancelled(reason);
    }
}

std::optional<UrlParts> CurlWebRequests::SplitUrl(const std::string& url) const {
    std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> handle(curl_url(), curl_url_cleanup);
    if (!handle || curl_url_set(handle.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK)
        return std::nullopt;
    auto part = [&](CURLUPart which, unsigned int flags) -> std::string {
        char* text = nullptr;
        if (curl_url_get(handle.get(), which, &text, flags) != CURLUE_OK)
            return "";
        std::string copy(text);
        curl_free(text);
        return copy;
    };
    return UrlParts{part(CURLUPART_SCHEME, 0), part(CURLUPART_PATH, CURLU_URLDECODE),
                    part(CURLUPART_QUERY, CURLU_URLDECODE)};
}

std::size_t CurlWebRequests::OnBody(char* data, std::size_t size, std::size_t count, void* self) {
    const std::size_t bytes = size * count;
    // Anything short of `bytes` makes curl end the transfer with a write error.
    return static_cast<Transfer*>(self)->owner.OnBody(std::string_view(data, bytes)) ? bytes : 0;
}

std::size_t CurlWebRequests::OnHeader(char* data, std::size_t size, std::size_t count, void* self) {
    // Called once per header line, also for the responses of redirects on the way. The full size
    // is returned whatever the owner does, so a header never stops the transfer.
    static_cast<Transfer*>(self)->owner.OnHeader(std::string_view(data, size * count));
    return size * count;
}

}  // namespace engine
