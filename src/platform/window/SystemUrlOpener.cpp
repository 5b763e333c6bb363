#include "platform/window/SystemUrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/base/Log.h"

extern char** environ;

namespace engine {

namespace {
// Openers started and not yet reaped; those that have finished are reaped at the next link.
std::vector<pid_t>& Openers() {
    static std::vector<pid_t> openers;
    return openers;
}
}  // namespace

bool OpenWithSystem(const std::string& url) {
    std::erase_if(Openers(), [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
    std::string program = "xdg-open", argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    const int error = posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ);
    if (error != 0) {
        log().Warning("OpenURL: xdg-open cannot be started: " + std::string(std::strerror(error)));
        return false;
    }
    Openers().push_back(pid);
    return true;
}

}  // namespace engine
