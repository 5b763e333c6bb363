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
    // Waits for a loading that was started, if any, to finish: a run that ends early (a usage
    // error, a data directory in use) must not exit while the loading thread sets up libcurl's
    // TLS stack, which the exit tears down under it.
    static void Settle();
    // Waits for the module and gives its transfers; throws std::runtime_error when it could not
    // be opened.
    static WebRequests& Transfers();
};

}  // namespace engine
