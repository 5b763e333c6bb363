/*
 * Holds the parts of the transfers that need no libcurl: the sliced blocking wait, its
 * process-wide stop condition and access to the one instance.
 */
#include "platform/net/WebRequests.h"

#include <utility>

#include "platform/net/WebRequestsModule.h"

namespace engine {

namespace {

std::function<bool()>& stopCondition() {
    static std::function<bool()> stop;
    return stop;
}

}  // namespace

void WebRequests::PollWaiting(std::chrono::milliseconds maxWait) {
    if (InFlight() == 0) {
        return;
    }
    if (stopCondition() && stopCondition()()) {
        CancelAll("cancelled: the game is quitting");
        return;
    }
    Wait(maxWait);
    Poll();
}

void WebRequests::SetStopCondition(std::function<bool()> stop) {
    stopCondition() = std::move(stop);
}

WebRequests& webRequests() {
    // If Transfers() throws, the static stays uninitialised and the next call tries again.
    static WebRequests& instance = WebRequestsModule::Transfers();
    return instance;
}

}  // namespace engine
