#pragma once
// The web-request module (busgame-net.so beside the game) holds libcurl's side of the transfers,
// so that starting the game does not wait for libcurl and its TLS stack to load. Its one entry
// point, found by name (kWebRequestsEntryName), makes the process's transfers.
#include <string>

namespace engine {

class WebRequests;

inline constexpr const char* kWebRequestsEntryName = "busgame_open_web_requests";

}  // namespace engine

// The transfers, with libcurl's global set-up done; never null. When libcurl cannot be set up,
// `problem` says why and every request fails.
extern "C" engine::WebRequests* busgame_open_web_requests(std::string& problem);
