/*
 * Runs a private nginx as a child process and makes sure that it is gone when the object is. The
 * constructor writes the files, picks a free port and starts the server, trying another port if
 * the child exits early. Readiness is proved by fetching a marker file whose text is this server's
 * own content path. The process id is the shared state: it is -1 whenever there is no child to
 * signal or reap.
 */
#include "support/ContentServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <thread>
#include <vector>

#include "platform/net/WebRequest.h"
#include "support/SdkServer.h"

namespace sdktest {

namespace {

// Between finding a free port and nginx binding it, another process may take it, so a few fresh
// ports are tried.
constexpr int kAttempts = 5;
constexpr const char* kMarkerPath = "content-server-marker.txt";
// The error text in StartOn repeats this limit as "15 s", so the two have to change together.
constexpr auto kStartTimeout = std::chrono::seconds(15);
constexpr auto kStopTimeout = std::chrono::seconds(10);
constexpr auto kPollInterval = std::chrono::milliseconds(20);

// Address and port are stored in network byte order. Port 0 asks the kernel to choose a free one.
sockaddr_in Loopback(int port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    return address;
}

// A port that was free a moment ago; the server's start tells whether it still is.
int FreePort() {
    // Binding to port 0 makes the kernel pick a port, and getsockname reads back which one. The
    // probe is closed before returning so that nginx can bind the same port.
    const int probe = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address = Loopback(0);
    socklen_t length = sizeof address;
    const bool bound = probe >= 0 &&
                       ::bind(probe, reinterpret_cast<sockaddr*>(&address), length) == 0 &&
                       ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length) == 0;
    // Closed before the throw, so a failure does not leak the descriptor.
    if (probe >= 0)
        ::close(probe);
    if (!bound)
        throw std::runtime_error("content server: no free loopback port");
    return ntohs(address.sin_port);
}

// The server answers with this run's marker file, so it is ours and not whoever else took the port.
bool Serves(const std::string& url, const std::string& marker) {
    auto request = engine::WebRequest::Get(url);
    // A short limit, so that a foreign server that accepts but never answers holds up the start
    // loop for only about a second per try.
    request->SetTimeout(1);
    request->WaitBlocking();
    return request->Result() == engine::WebRequest::Status::Success && request->Text() == marker;
}

// WNOHANG makes waitpid return 0 while the child runs and its id once it has ended. That second
// case also reaps the child, after which the id may be reused, so callers then set pid_ to -1.
bool Exited(pid_t pid) {
    int status = 0;
    return ::waitpid(pid, &status, WNOHANG) == pid;
}

}  // namespace

ContentServer::ContentServer(const std::string& groupsMap, const std::string& enableMap) {
    // The server refuses to start without the cross-promotion controllers' answer tables.
    Write("CrossPromotion/GroupsController.map", groupsMap);
    Write("CrossPromotion/EnableController.map", enableMap);
    // The same string as the root in StartOn, which is what the answer is compared with.
    Write(kMarkerPath, (dir_ / "content").string());
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        // False means that the child exited and another port is worth trying. A server that runs
        // but does not answer throws instead and ends the attempts.
        if (StartOn(FreePort()))
            return;
    }
    throw std::runtime_error("content server: tools/sdk-server/run did not start on a free port");
}

ContentServer::~ContentServer() {
    Stop();
}

void ContentServer::Write(const std::string& path, const std::string& text) const {
    dir_.Write("content/" + path, text);
}

std::string ContentServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + "/" + path;
}

bool ContentServer::StartOn(int port) {
    const std::string run = (SdkServer::ContentDir().parent_path() / "run").string();
    const std::string root = (dir_ / "content").string();
    const std::string log = (dir_ / "server.log").string();
    const std::string portText = std::to_string(port);
    // Built before the fork, because allocating memory in the child is not async-signal-safe. The
    // pointers refer to the local strings above, which live until execv. The casts are needed
    // because execv takes non-const pointers and does not change the text.
    std::vector<char*> argv = {const_cast<char*>(run.c_str()),      const_cast<char*>("--port"),
                               const_cast<char*>(portText.c_str()), const_cast<char*>("--root"),
                               const_cast<char*>(root.c_str()),     nullptr};
    // Read before the fork for the child's check below. If the parent died before prctl took
    // effect, no death signal would come; the child then sees another parent id and exits by
    // itself.
    const pid_t parent = ::getpid();
    const pid_t pid = ::fork();
    if (pid < 0)
        throw std::runtime_error("content server: fork failed");
    if (pid == 0) {
        // Only async-signal-safe calls between fork and exec.
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (::getppid() != parent)
            ::_exit(127);
        // If the log cannot be opened, the server still starts and writes to the test's own
        // output.
        const int output = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (output >= 0) {
            ::dup2(output, STDOUT_FILENO);
            ::dup2(output, STDERR_FILENO);
        }
        ::execv(run.c_str(), argv.data());
        ::_exit(127);
    }
    // Set before the polling: Url() needs the port and Stop() needs the process id.
    pid_ = pid;
    port_ = port;
    const auto deadline = std::chrono::steady_clock::now() + kStartTimeout;
    while (std::chrono::steady_clock::now() < deadline) {
        // Checked before the fetch, so a child that has ended is noticed without waiting for an
        // answer.
        if (Exited(pid_)) {
            pid_ = -1;
            return false;
        }
        if (Serves(Url(kMarkerPath), root))
            return true;
        std::this_thread::sleep_for(kPollInterval);
    }
    // The constructor is still running, so the destructor would not be called after this throw;
    // the child has to be stopped here.
    Stop();
    throw std::runtime_error("content server: no answer on port " + portText + " within 15 s");
}

void ContentServer::Stop() {
    // Makes a second call harmless, and keeps kill from getting -1, which would signal every
    // process that the user may signal.
    if (pid_ < 0)
        return;
    ::kill(pid_, SIGTERM);
    // SIGTERM gives nginx 10 seconds to end. After that SIGKILL is sent, and the blocking waitpid
    // reaps the child so that no zombie stays behind.
    const auto deadline = std::chrono::steady_clock::now() + kStopTimeout;
    while (!Exited(pid_)) {
        if (std::chrono::steady_clock::now() >= deadline) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
            break;
        }
        std::this_thread::sleep_for(kPollInterval);
    }
    pid_ = -1;
}

}  // namespace sdktest
