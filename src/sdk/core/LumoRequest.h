#pragma once
// The web request of every SDK download: a GET that gives up after 10 seconds, so that a server
// that accepts and never answers holds the game no longer than that.
#include <memory>
#include <string>

#include "platform/net/WebRequest.h"

inline constexpr double kLumoRequestTimeoutSeconds = 10;

// A GET of `url` with the SDK's time-out, not sent yet.
inline std::shared_ptr<engine::WebRequest> LumoRequest(std::string url) {
    auto request = engine::WebRequest::Get(std::move(url));
    request->SetTimeout(kLumoRequestTimeoutSeconds);
    return request;
}
