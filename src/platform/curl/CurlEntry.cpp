// The web-request module's entry point (platform/net/WebRequestsEntry.h).
#include <string>

#include <curl/curl.h>

#include "platform/curl/CurlWebRequests.h"
#include "platform/net/WebRequestsEntry.h"

extern "C" engine::WebRequests* busgame_open_web_requests(std::string& problem) {
    // Done here, on the thread that opens the module, so that the game's start does not wait for
    // libcurl's and its TLS stack's global set-up either.
    const CURLcode init = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (init != CURLE_OK) {
        problem = curl_easy_strerror(init);
        return new engine::CurlWebRequests(nullptr);
    }
    CURLM* multi = curl_multi_init();
    if (multi == nullptr) {
        problem = "could not create the transfer set";
    }
    return new engine::CurlWebRequests(multi);
}
