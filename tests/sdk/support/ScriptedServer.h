#pragma once
// An HTTP server on a loopback port that answers from a table, for what the SDK server (nginx)
// cannot be made to do: hang on some files only, or serve what a fuzzer or a benchmark makes up
// on the fly. A path it has no answer for is held open without a byte (a server that never
// answers it) or answered 404. Serves on a thread of its own until the object goes.
#include <map>
#include <string>
#include <thread>

namespace sdktest {

class ScriptedServer {
  public:
    enum class Unknown { Hold, NotFound };

    // `answers`: a body by path (below "/", without the query), answered with status 200; a key
    // ending in "/" answers every path below it that has no answer of its own.
    explicit ScriptedServer(std::map<std::string, std::string> answers,
                            Unknown unknown = Unknown::Hold);
    ~ScriptedServer();
    ScriptedServer(const ScriptedServer&) = delete;
    ScriptedServer& operator=(const ScriptedServer&) = delete;

    // "http://127.0.0.1:PORT/" followed by path.
    std::string Url(const std::string& path) const;

  private:
    void Serve();
    // The body answering a request's head; null for a path without one.
    const std::string* AnswerTo(const std::string& head) const;

    std::map<std::string, std::string> answers_;
    Unknown unknown_;
    int listener_ = -1;
    int wake_[2] = {-1, -1};
    int port_ = 0;
    std::thread thread_;
};

}  // namespace sdktest
