#include "platform/net/WebRequestsModule.h"

#include <dlfcn.h>

#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <utility>

#include "platform/base/Log.h"
#include "platform/net/WebRequestsEntry.h"

namespace engine {

namespace {

struct Opened {
    WebRequests* transfers = nullptr;
    // Why the module could not be opened.
    std::string problem;
    // Why libcurl could not be set up (the transfers then fail each request).
    std::string setUpProblem;
};

Opened Open(const std::filesystem::path& module) {
    Opened opened;
    // Bound at once, so that a missing symbol shows here rather than at the first request. The
    // module stays open to the end of the process, as its transfers do.
    void* handle = dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
    void* entry = handle ? dlsym(handle, kWebRequestsEntryName) : nullptr;
    if (!entry) {
        opened.problem = std::string("the web-request module cannot be opened: ") + dlerror();
        return opened;
    }
    opened.transfers =
        reinterpret_cast<decltype(&busgame_open_web_requests)>(entry)(opened.setUpProblem);
    return opened;
}

class Loading {
  public:
    void Start(std::filesystem::path module) {
        std::lock_guard lock(mutex_);
        if (started_)
            return;
        started_ = true;
        // Detached: a run that ends before it needs the module must not wait for it.
        std::thread([this, module = std::move(module)] {
            Opened opened = Open(module);
            std::lock_guard done(mutex_);
            opened_ = std::move(opened);
            done_ = true;
            ready_.notify_all();
        }).detach();
    }

    void Settle() {
        std::unique_lock lock(mutex_);
        if (started_)
            ready_.wait(lock, [this] { return done_; });
    }

    const Opened& Wait() {
        std::unique_lock lock(mutex_);
        if (!started_) {
            started_ = true;
            opened_ = Open(BUSGAME_NET_MODULE_PATH);
            done_ = true;
        }
        ready_.wait(lock, [this] { return done_; });
        return opened_;
    }

  private:
    std::mutex mutex_;
    std::condition_variable ready_;
    bool started_ = false;
    bool done_ = false;
    Opened opened_;
};

// Never destroyed: the loading thread may still run while the process exits.
Loading& loading() {
    static Loading* const instance = new Loading();
    return *instance;
}

}  // namespace

void WebRequestsModule::StartLoading(std::filesystem::path module) {
    loading().Start(std::move(module));
}

std::string WebRequestsModule::Wait() {
    return loading().Wait().problem;
}

void WebRequestsModule::Settle() {
    loading().Settle();
}

WebRequests& WebRequestsModule::Transfers() {
    const Opened& opened = loading().Wait();
    if (!opened.transfers)
        throw std::runtime_error(opened.problem);
    if (!opened.setUpProblem.empty())
        log().Error("Web requests unavailable: " + opened.setUpProblem);
    return *opened.transfers;
}

}  // namespace engine
