#pragma once
// What a transfer in flight tells the request it carries. The web-request module calls these
// through the vtable only, so that it needs no symbol of the program that opened it.
#include <string>
#include <string_view>

namespace engine {

class WebTransfer {
  public:
    // What the transport needs to know of a GET.
    struct Settings {
        std::string url;
        // A file URL is read only once FileUrls allowed it; anything else only over http(s).
        bool fileUrl = false;
        // Bounds both the connection and the whole transfer.
        long timeoutMs = 0;
    };

    // A piece of the body; false ends the transfer as a failure.
    virtual bool OnBody(std::string_view data) = 0;
    // One header line as received, its line end included.
    virtual void OnHeader(std::string_view line) = 0;
    // The transfer is over and has left the transfers: `error` is empty when it went through
    // (whatever the HTTP status), else the transport's description.
    virtual void OnDone(const std::string& error, long responseCode) = 0;
    // The transfer was given up and has left the transfers.
    virtual void OnCancelled(const std::string& reason) = 0;

  protected:
    ~WebTransfer() = default;
};

}  // namespace engine
