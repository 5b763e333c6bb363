/*
 * Completes finished requests inside the hook, ahead of the frame's routines.
 */
#include "platform/net/WebRequestPolling.h"

#include "platform/net/WebRequests.h"

namespace engine {

void WebRequestPolling::BeforeRoutines() {
    webRequests().Poll();
}

}  // namespace engine
