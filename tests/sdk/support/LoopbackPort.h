#pragma once
// A TCP port on 127.0.0.1 that is held for the life of the object and misbehaves on purpose.
// Refusing: bound but not listening, so every connection is refused. Silent: listening, so the
// kernel completes every handshake, but nothing ever reads or answers, so clients time out.
#include <string>

namespace sdktest {

class LoopbackPort {
  public:
    static LoopbackPort Refusing();
    static LoopbackPort Silent();
    ~LoopbackPort();
    LoopbackPort(const LoopbackPort&) = delete;
    LoopbackPort& operator=(const LoopbackPort&) = delete;

    // "http://127.0.0.1:PORT/" followed by path.
    std::string Url(const std::string& path) const;

  private:
    explicit LoopbackPort(bool listening);
    int socket_ = -1;
    int port_ = 0;
};

}  // namespace sdktest
