// Start-up of the first scene until both SDK configurations (ads and analytics) are applied: with
// the SDK server (nginx) on loopback, with the server's port refusing connections, and with a
// listener that accepts but never answers, where both downloads run into their time-out.
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "busgame/GameComponents.h"
#include "busgame/Platform.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Engine.h"
#include "platform/res/Assets.h"
#include "sdk/ads/LumoAdsManager.h"
#include "sdk/analytics/LumoAnalyticsManager.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

const fs::path kSourceDir = fs::path(BUSGAME_ASSETS_DIR).parent_path();
// Both downloads of one start are done after the first frame; this bounds a broken run.
constexpr int kMaxFrames = 600;

void WriteFile(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

// A scratch folder removed with everything in it.
class ScratchDir {
  public:
    ScratchDir() {
        std::string pattern = (fs::temp_directory_path() / "bench-sdk-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("mkdtemp failed for " + pattern);
        path_ = pattern;
    }
    ~ScratchDir() { fs::remove_all(path_); }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
    const fs::path& path() const { return path_; }

  private:
    fs::path path_;
};

// The game's identity and packaged resources, and a first scene with the SDK's objects.
void WriteAssets(const fs::path& dir) {
    const fs::path assets = BUSGAME_ASSETS_DIR;
    for (const char* file : {"app.json", "resources/AdsData.json", "resources/AnalyticsData.json"})
        WriteFile(dir / file, engine::ReadFile((assets / file).string()).value());
    WriteFile(dir / "build.json", R"({"scenes": ["First"]})");
    WriteFile(dir / "scenes/First.json", R"({"objects": [{"name": "LumoSDK", "components": [
        {"type": "LumoAllPluginsDonotDestroy", "fields": {"_domianNameURL": "NORVEL_DOT_COM"}},
        {"type": "LumoLogsManager"}, {"type": "LumoAdsManager"},
        {"type": "LumoAnalyticsManager"}]}]})");
}

int Spawn(const std::vector<std::string>& command, const fs::path& output) {
    std::vector<char*> argv;
    for (const std::string& word : command)
        argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(),
                                     O_WRONLY | O_CREAT | O_APPEND, 0600);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    if (spawned != 0 || waitpid(pid, &status, 0) != pid)
        return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The SDK server on free loopback ports, through the SDK tests' fixture script, which bounds its
// start and, next time, also stops a server that an interrupted run left behind.
class SdkServer {
  public:
    SdkServer()
        : info_(fs::read_symlink("/proc/self/exe").parent_path() / "bench-sdk-server.json") {
        if (Fixture({"start", info_.string(), (kSourceDir / "tools/sdk-server/run").string()}) != 0)
            throw std::runtime_error("the SDK server did not start; see " + Log().string());
        std::ifstream file(info_);
        port_ = nlohmann::json::parse(file)["port"].get<int>();
    }
    ~SdkServer() { Fixture({"stop", info_.string()}); }
    SdkServer(const SdkServer&) = delete;
    SdkServer& operator=(const SdkServer&) = delete;
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

  private:
    fs::path Log() const { return fs::path(info_).replace_extension(".log"); }
    int Fixture(std::vector<std::string> arguments) const {
        arguments.insert(arguments.begin(), (kSourceDir / "tests/sdk/sdk-server-fixture").string());
        return Spawn(arguments, Log());
    }
    fs::path info_;
    int port_ = 0;
};

// A loopback port held for the object's life: refusing (bound, not listening) or silent
// (listening; the kernel completes handshakes, nothing ever answers).
class MisbehavingPort {
  public:
    explicit MisbehavingPort(bool listening) : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (socket_ < 0 || ::bind(socket_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
            ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length) != 0 ||
            (listening && ::listen(socket_, 16) != 0)) {
            throw std::runtime_error("no loopback port");
        }
        port_ = ntohs(address.sin_port);
    }
    ~MisbehavingPort() { ::close(socket_); }
    MisbehavingPort(const MisbehavingPort&) = delete;
    MisbehavingPort& operator=(const MisbehavingPort&) = delete;
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

  private:
    int socket_;
    int port_ = 0;
};

// Every document in these runs (server's or packaged) switches analytics on and raises the ads
// callback; the scene's values have neither.
bool BothApplied(engine::Engine& engine) {
    const auto* ads = engine::FindObjectOfType<LumoAdsManager>(engine);
    const auto* analytics = engine::FindObjectOfType<LumoAnalyticsManager>(engine);
    return ads && analytics && ads->populateCallbackCount > 0 && analytics->_AnalyticsEnabled;
}

// The server's ads document has test mode on, the packaged one off.
bool ServersDocumentApplied(engine::Engine& engine) {
    return engine::FindObjectOfType<LumoAdsManager>(engine)->_TestMode;
}

void RunStartups(benchmark::State& state, const std::string& baseUrl, bool fromServer) {
    engine::RegisterPlatformComponents();
    RegisterGameComponents();
    ScratchDir assets;
    WriteAssets(assets.path());
    for (auto _ : state) {
        state.PauseTiming();
        engine::VirtualClock clock;
        auto engine =
            std::make_unique<engine::Engine>(clock, engine::Engine::Settings{assets.path(), 1});
        engine::InstallPlatformModules(*engine);
        engine->app().OverrideSdkBaseUrl(baseUrl);
        state.ResumeTiming();

        engine->scenes().LoadScene("First");
        int frames = 0;
        while (!BothApplied(*engine) && frames < kMaxFrames) {
            clock.Advance(1.0 / 60.0);
            engine->Frame();
            ++frames;
        }

        state.PauseTiming();
        if (!BothApplied(*engine) || ServersDocumentApplied(*engine) != fromServer)
            state.SkipWithError("the expected configurations were not applied");
        engine.reset();
        state.ResumeTiming();
    }
}

void BM_SdkStartupNginx(benchmark::State& state) {
    const SdkServer server;
    RunStartups(state, server.Url(), true);
}
BENCHMARK(BM_SdkStartupNginx)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SdkStartupRefused(benchmark::State& state) {
    const MisbehavingPort refusing(false);
    RunStartups(state, refusing.Url(), false);
}
BENCHMARK(BM_SdkStartupRefused)->Unit(benchmark::kMillisecond)->UseRealTime();

// Each start-up waits out the 10-second time-out: a few iterations say all there is.
void BM_SdkStartupSilent(benchmark::State& state) {
    const MisbehavingPort silent(true);
    RunStartups(state, silent.Url(), false);
}
BENCHMARK(BM_SdkStartupSilent)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

}  // namespace
