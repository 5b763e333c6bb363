#include "support/LoopbackPort.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace sdktest {

namespace {

[[noreturn]] void ThrowSocketError(const char* step) {
    throw std::runtime_error(std::string("loopback port: ") + step + ": " + std::strerror(errno));
}

}  // namespace

LoopbackPort LoopbackPort::Refusing() {
    return LoopbackPort(false);
}

LoopbackPort LoopbackPort::Silent() {
    return LoopbackPort(true);
}

LoopbackPort::LoopbackPort(bool listening) {
    socket_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket_ < 0) {
        ThrowSocketError("socket");
    }
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;  // any free port
    socklen_t length = sizeof address;
    // Port 0 is replaced by the real one only in what getsockname writes back, so it must follow
    // bind and precede the read of sin_port.
    if (::bind(socket_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length) != 0 ||
        (listening && ::listen(socket_, 16) != 0)) {
        // A throwing constructor gets no destructor call, so the socket is closed here. close may
        // change errno, which the message still needs.
        const int error = errno;
        ::close(socket_);
        errno = error;
        ThrowSocketError("bind or listen");
    }
    port_ = ntohs(address.sin_port);
}

LoopbackPort::~LoopbackPort() {
    ::close(socket_);
}

std::string LoopbackPort::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + "/" + path;
}

}  // namespace sdktest
