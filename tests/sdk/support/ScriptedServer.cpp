/*
 * Answers HTTP requests from a fixed table, with one thread serving all connections through
 * poll(). The constructor opens the listener and a wake-up pipe, then starts Serve(), which
 * gathers each client's request head, looks it up with AnswerTo() and replies, or keeps the
 * connection open. The destructor writes a byte to the pipe to end that loop and joins the thread
 * before closing anything it uses. The table does not change after construction, so the thread
 * reads it without a lock.
 */
#include "support/ScriptedServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace sdktest {

namespace {

// A std::string rather than a literal, so that Serve() can bind one reference to either this or a
// table entry without a copy.
const std::string kNotFound = "not found";

// One open connection: the bytes of its request head so far, and whether that head was complete
// and has been looked up.
struct Client {
    int socket;
    std::string head;
    bool headRead = false;
};

void SendAll(int socket, const std::string& text) {
    for (std::size_t sent = 0; sent < text.size();) {
        // send() may take only part of the text, so the loop goes on from what was sent.
        // MSG_NOSIGNAL turns a client that has hung up into an error here instead of a SIGPIPE
        // that would end the test process.
        const ssize_t n = ::send(socket, text.data() + sent, text.size() - sent, MSG_NOSIGNAL);
        if (n <= 0)
            return;
        sent += static_cast<std::size_t>(n);
    }
}

}  // namespace

ScriptedServer::ScriptedServer(std::map<std::string, std::string> answers, Unknown unknown)
    : answers_(std::move(answers)), unknown_(unknown) {
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // The port is still 0 from the zeroed address, so bind() lets the kernel pick a free one, and
    // getsockname() writes it back into the same struct for port_.
    if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0 ||
        ::listen(listener_, 64) != 0 || ::pipe2(wake_, O_CLOEXEC) != 0) {
        // Taken before close(), which may change errno. The listener is closed by hand because the
        // destructor does not run when a constructor throws.
        const std::string why = std::strerror(errno);
        if (listener_ >= 0)
            ::close(listener_);
        throw std::runtime_error("scripted server: " + why);
    }
    port_ = ntohs(address.sin_port);
    // Started last, since Serve() uses the descriptors and the table at once.
    thread_ = std::thread([this] { Serve(); });
}

ScriptedServer::~ScriptedServer() {
    const char stop = 0;
    [[maybe_unused]] const ssize_t written = ::write(wake_[1], &stop, 1);
    // Closing the descriptors before the thread has ended would pull them from under its poll().
    thread_.join();
    ::close(wake_[0]);
    ::close(wake_[1]);
    ::close(listener_);
}

std::string ScriptedServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + "/" + path;
}

const std::string* ScriptedServer::AnswerTo(const std::string& head) const {
    // "GET /PATH?QUERY HTTP/1.1"
    const std::size_t start = head.find(' ') + 1;
    // With no space in the head, find() gives npos and adding 1 wraps start to 0, which the next
    // test rejects.
    const std::size_t end = head.find_first_of("? ", start);
    if (start == 0 || end == std::string::npos || head[start] != '/')
        return nullptr;
    std::string path = head.substr(start + 1, end - start - 1);
    if (const auto found = answers_.find(path); found != answers_.end())
        return &found->second;
    // The nearest folder above with an answer.
    for (std::size_t slash = path.rfind('/'); slash != std::string::npos;
         slash = slash == 0 ? std::string::npos : path.rfind('/', slash - 1)) {
        // For "GET /a/b/c.png?x=1 HTTP/1.1" the path is "a/b/c.png"; after the exact key, "a/b/"
        // and then "a/" are tried. A slash at position 0 ends the loop, since slash - 1 would wrap
        // round and search from the end again.
        if (const auto found = answers_.find(path.substr(0, slash + 1)); found != answers_.end())
            return &found->second;
    }
    return nullptr;
}

void ScriptedServer::Serve() {
    std::vector<Client> clients;
    for (;;) {
        // Rebuilt each round in a fixed order: the pipe at 0, the listener at 1, client i at 2 +
        // i. The loop below relies on these positions.
        std::vector<pollfd> polled = {{wake_[0], POLLIN, 0}, {listener_, POLLIN, 0}};
        for (const Client& client : clients)
            polled.push_back({client.socket, POLLIN, 0});
        if (::poll(polled.data(), polled.size(), -1) < 0 && errno != EINTR)
            break;
        if (polled[0].revents != 0)
            break;
        // Newest first, so that closing one leaves the positions of those still to come; a client
        // accepted now is polled from the next round on.
        for (std::size_t i = clients.size(); i-- > 0;) {
            if (polled[2 + i].revents == 0)
                continue;
            Client& client = clients[i];
            char buffer[4096];
            const ssize_t n = ::recv(client.socket, buffer, sizeof buffer, 0);
            // 0 means the client closed its end, and a negative value means an error. Held clients
            // that give up are dropped here too.
            if (n <= 0) {
                ::close(client.socket);
                clients.erase(clients.begin() + static_cast<std::ptrdiff_t>(i));
                continue;
            }
            // Further bytes from a held client are read and dropped; left unread, they would make
            // every poll() return at once.
            if (client.headRead)
                continue;
            client.head.append(buffer, static_cast<std::size_t>(n));
            // A head may arrive in pieces, even split inside the blank line, so the whole of it is
            // searched after each read.
            if (client.head.find("\r\n\r\n") == std::string::npos)
                continue;
            client.headRead = true;
            const std::string* body = AnswerTo(client.head);
            if (!body && unknown_ == Unknown::Hold)
                continue;
            const std::string status = body ? "200 OK" : "404 Not Found";
            const std::string& text = body ? *body : kNotFound;
            SendAll(client.socket, "HTTP/1.1 " + status +
                                       "\r\nContent-Length: " + std::to_string(text.size()) +
                                       "\r\nConnection: close\r\n\r\n" + text);
            ::close(client.socket);
            clients.erase(clients.begin() + static_cast<std::ptrdiff_t>(i));
        }
        if (polled[1].revents & POLLIN) {
            const int accepted = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
            if (accepted >= 0)
                clients.push_back({accepted, {}});
        }
    }
    // Requests still held end here, with their clients seeing the connection close.
    for (const Client& client : clients)
        ::close(client.socket);
}

}  // namespace sdktest
