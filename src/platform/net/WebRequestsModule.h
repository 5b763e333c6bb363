#pragma once
// Opens the web-request module (WebRequestsEntry.h) on a thread of its own, so that loading
// libcurl and its libraries overlaps the game's start-up instead of preceding it; the first use
// of webRequests() waits for it. A program that starts no loading (the tests, the benchmarks)
// gets the build's module at its first use.
#include <filesystem>
#include <string>

namespace engine {

class WebRequests;

class WebRequestsModule {
  public:
    // Starts opening `module`; at most once, before the first use of webRequests().
    static void StartLoading(std::filesystem::path module);
    // Waits for the module; why it could not be opened, else empty.
    static std::string Wait();
    // Waits for the module and gives its transfers; throws std::runtime_error when it could not
    // be opened.
    static WebRequests& Transfers();
};

}  // namespace engine
