#pragma once
// The web transfers on libcurl: one multi handle that advances every transfer, an easy handle per
// transfer. It is the web-request module's (platform/net/WebRequestsEntry.h) and uses nothing of
// the program that opens it but the vtables of what it is handed.
#include <chrono>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <curl/curl.h>

#include "platform/net/WebRequests.h"

namespace engine {

class CurlWebRequests : public WebRequests {
  public:
    // After curl_global_init; a null multi handle fails every transfer.
    explicit CurlWebRequests(CURLM* multi);
    ~CurlWebRequests() override;

    void Poll() override;
    std::size_t InFlight() const override { return transfers_.size(); }
    void CancelAll(const std::string& reason) override;
    std::optional<UrlParts> SplitUrl(const std::string& url) const override;

  private:
    struct Transfer;

    std::string Add(WebTransfer& owner, const WebTransfer::Settings& settings) override;
    void Remove(WebTransfer& owner) override;
    void Wait(std::chrono::milliseconds maxWait) override;
    // Takes the transfer out of the multi handle and the list; it stays alive in the result.
    std::unique_ptr<Transfer> Take(std::vector<std::unique_ptr<Transfer>>::iterator transfer);

    static std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* self);
    static std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* self);

    CURLM* multi_;
    std::vector<std::unique_ptr<Transfer>> transfers_;
};

}  // namespace engine
