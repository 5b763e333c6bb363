#pragma once
// A private SDK server: tools/sdk-server/run (nginx) on a free loopback port over a content folder
// that the test writes, for documents the shared server does not hold. Files written while it
// runs are served at once. It is stopped when the object goes, and by the kernel (SIGTERM) if the
// test process dies first.
#include <sys/types.h>

#include <string>

#include "support/TempDir.h"

namespace sdktest {

class ContentServer {
  public:
    // `groupsMap` and `enableMap` are the cross-promotion controllers' answer tables (nginx map
    // entries), which nginx reads only when it starts. Throws std::runtime_error when the server
    // does not answer within 15 seconds.
    explicit ContentServer(const std::string& groupsMap = "", const std::string& enableMap = "");
    ~ContentServer();
    ContentServer(const ContentServer&) = delete;
    ContentServer& operator=(const ContentServer&) = delete;

    // Writes a file below the served root, making its folders.
    void Write(const std::string& path, const std::string& text) const;
    // "http://127.0.0.1:PORT/" followed by path.
    std::string Url(const std::string& path) const;

  private:
    // True once the server answers; false when it exited (its port was taken).
    bool StartOn(int port);
    void Stop();

    testing_support::TempDir dir_;
    int port_ = 0;
    pid_t pid_ = -1;
};

}  // namespace sdktest
