#include "platform/net/WebRequests.h"

#include <algorithm>
#include <string>

#include "platform/base/Log.h"
#include "platform/net/WebRequest.h"

namespace engine {

WebRequests::WebRequests() {
    const CURLcode init = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (init != CURLE_OK) {
        log().Error(std::string("Web requests unavailable: ") + curl_easy_strerror(init));
        return;
    }
    multi_ = curl_multi_init();
    if (multi_ == nullptr) {
        log().Error("Web requests unavailable: could not create the transfer set");
    }
}

bool WebRequests::Add(CURL* easy) {
    if (multi_ == nullptr || curl_multi_add_handle(multi_, easy) != CURLM_OK) {
        return false;
    }
    transfers_.push_back(easy);
    return true;
}

void WebRequests::Remove(CURL* easy) {
    curl_multi_remove_handle(multi_, easy);
    std::erase(transfers_, easy);
}

namespace {

WebRequest& OwnerOf(CURL* easy) {
    char* owner = nullptr;
    curl_easy_getinfo(easy, CURLINFO_PRIVATE, &owner);
    return *static_cast<WebRequest*>(static_cast<void*>(owner));
}

}  // namespace

void WebRequests::Poll() {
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
        WebRequest& owner = OwnerOf(easy);
        Remove(easy);
        owner.Complete(result);
    }
}

void WebRequests::PollWaiting(std::chrono::milliseconds maxWait) {
    if (transfers_.empty()) {
        return;
    }
    if (stop_ && stop_()) {
        CancelAll("cancelled: the game is quitting");
        return;
    }
    curl_multi_poll(multi_, nullptr, 0, static_cast<int>(maxWait.count()), nullptr);
    Poll();
}

void WebRequests::CancelAll(const std::string& reason) {
    // Each cancel removes its transfer from the list.
    while (!transfers_.empty()) {
        CURL* easy = transfers_.back();
        WebRequest& owner = OwnerOf(easy);
        Remove(easy);
        owner.Cancel(reason);
    }
}

WebRequests& webRequests() {
    static WebRequests* const instance = new WebRequests();
    return *instance;
}

}  // namespace engine
