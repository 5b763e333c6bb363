#include "busgame/HeadlessRunner.h"

#include <signal.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <stdexcept>

#include "autoplay/Monkey.h"
#include "busgame/ModulePaths.h"
#include "busgame/Platform.h"
#include "platform/ads/AdNetworks.h"
#include "platform/app/DataDirectory.h"
#include "platform/base/DataFile.h"
#include "platform/base/LoadError.h"
#include "platform/base/Log.h"
#include "platform/base/Trace.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Engine.h"
#include "platform/net/FileUrls.h"
#include "platform/net/WebRequests.h"
#include "platform/net/WebRequestsModule.h"
#include "platform/prefs/Prefs.h"
#include "platform/prefs/PrefsScenario.h"
#include "platform/prefs/SqlitePrefsStore.h"
#include "platform/runner/FrontEnd.h"
#include "platform/runner/RunOptions.h"
#include "platform/runner/ScenarioSteps.h"

namespace engine {

namespace {
// A script with no --seconds still ends: a game paused for good would otherwise run forever.
constexpr double kScriptTimeLimit = 3600;
// Applies to a headless run with neither a script, autoplay nor --seconds.
constexpr double kDefaultSeconds = 10;
// Every level played through, with time to spare for a retry of each.
constexpr double kAutoplayTimeLimit = 6 * 3600;

// A name is tried before a number, so a scene called "3" wins over the scene at index 3. Without
// --scene the run starts at index 0.
int StartSceneIndex(const RunOptions& options, const SceneManager& scenes) {
    if (!options.scene)
        return 0;
    const std::string& scene = *options.scene;
    int index = scenes.BuildIndexOf(scene);
    if (index >= 0)
        return index;
    bool numeric = !scene.empty() && scene.find_first_not_of("0123456789") == std::string::npos;
    // At most five digits reach stoi, so the largest value is 99999 and it cannot overflow. With
    // 10 scenes, "12" passes the digit test but not the range and ends in the error below.
    if (numeric && scene.size() < 6 &&
        std::stoi(scene) < static_cast<int>(scenes.buildList().size())) {
        return std::stoi(scene);
    }
    throw UsageError("--scene \"" + scene + "\" is neither a scene name nor an index of the " +
                     std::to_string(scenes.buildList().size()) + " scenes in the build list");
}

// Keeps a log sink attached for exactly the guard's lifetime. Copying is disabled because a second
// guard would remove the same sink twice.
class SinkGuard {
  public:
    // A null sink is no sink.
    explicit SinkGuard(std::shared_ptr<LogSink> sink) : sink_(std::move(sink)) {
        if (sink_)
            log().AddSink(sink_);
    }
    ~SinkGuard() { log().RemoveSink(sink_); }
    SinkGuard(const SinkGuard&) = delete;
    SinkGuard& operator=(const SinkGuard&) = delete;

  private:
    std::shared_ptr<LogSink> sink_;
};

// The engine's saved store for the length of the run: closed before the data directory's lock
// is let go.
class InstalledPrefs {
  public:
    InstalledPrefs(Engine& engine, const std::filesystem::path& file) : engine_(engine) {
        Prefs::Install(engine_, std::make_unique<SqlitePrefsStore>(file));
    }
    ~InstalledPrefs() { Prefs::Install(engine_, nullptr); }
    InstalledPrefs(const InstalledPrefs&) = delete;
    InstalledPrefs& operator=(const InstalledPrefs&) = delete;

  private:
    Engine& engine_;
};

// The autoplay and the soak play in a fresh folder of their own unless told where: never in the
// player's saved game. It is kept afterwards, for a look at what the run wrote.
std::string RunDataDirectory(const RunOptions& options) {
    if (options.dataDir)
        return *options.dataDir;
    if (!options.autoplay && !options.monkeyMinutes)
        return "";
    std::string pattern = (std::filesystem::temp_directory_path() / "busgame-run-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a temporary data directory " + pattern + ": " +
                                 std::strerror(errno));
    return pattern;
}

// Without a server named, the SDK reads the server's content shipped with the game (the same
// download path, no server process), so that a run contacts nothing and answers the same
// everywhere; --online keeps app.json's own domains.
std::optional<std::string> SdkBaseUrlOverride(const RunOptions& options) {
    if (options.sdkBaseUrl)
        return options.sdkBaseUrl;
    if (const char* url = std::getenv("BUSGAME_SDK_BASE_URL"); url && *url)
        return std::string(url);
    if (options.online)
        return std::nullopt;
    return FileUrls::UrlOf(BUSGAME_SDK_CONTENT_DIR);
}

// A file:// server is read below its own folder only.
class AllowedFiles {
  public:
    explicit AllowedFiles(const std::optional<std::string>& baseUrl) {
        FileUrls::AllowBelow(baseUrl.value_or(""));
    }
    ~AllowedFiles() { FileUrls::AllowBelow(""); }
    AllowedFiles(const AllowedFiles&) = delete;
    AllowedFiles& operator=(const AllowedFiles&) = delete;
};

// The run's log file; a file that is not ours to write (a link, a pipe) is left alone and the run
// goes on without it.
std::shared_ptr<LogSink> OpenLogFile(const std::filesystem::path& file) {
    try {
        return std::make_shared<FileSink>(file.string());
    } catch (const DataFileError& error) {
        log().Error(std::string(error.what()) + "; this run's log is not kept in a file");
        return nullptr;
    }
}

// Copies log lines into the run's trace, stamped by the engine that runs (none yet: frame 0).
class TraceSink : public LogSink {
  public:
    explicit TraceSink(TraceOutput& output) : output_(output) {}
    void StampBy(Trace* trace) { trace_ = trace; }
    void Write(LogLevel level, std::string_view text) override {
        const Trace::Fields fields{{"level", LogLevelName(level)}, {"text", text}};
        if (trace_)
            trace_->Write("log", fields);
        else
            output_.Write({}, "log", fields);
    }

  private:
    TraceOutput& output_;
    Trace* trace_ = nullptr;
};

// The engine's lines among the log lines the run's trace copies, while the engine stands.
class StampedLog {
  public:
    StampedLog(TraceSink& sink, Trace& trace) : sink_(sink) { sink_.StampBy(&trace); }
    ~StampedLog() { sink_.StampBy(nullptr); }
    StampedLog(const StampedLog&) = delete;
    StampedLog& operator=(const StampedLog&) = delete;

  private:
    TraceSink& sink_;
};

constexpr std::chrono::milliseconds kWebWait{50};

// SIGTERM and SIGINT end the run as a quit at the end of the current frame, so that the quit's
// callbacks run and the final prefs line is written; the exit status is then 128 + the signal. A
// wait for downloads (the runner's before a frame, the SDK's inside one) gives up on them then.
volatile std::sig_atomic_t quitSignal = 0;

void RememberQuitSignal(int signal) {
    // Storing to a volatile sig_atomic_t is among the few things a signal handler may do; the
    // loops look at the value between frames.
    quitSignal = signal;
}

// However the run ends, the web-request module's loading has finished before it returns.
class SettledLoading {
  public:
    SettledLoading() = default;
    ~SettledLoading() { WebRequestsModule::Settle(); }
    SettledLoading(const SettledLoading&) = delete;
    SettledLoading& operator=(const SettledLoading&) = delete;
};

class QuitSignals {
  public:
    QuitSignals() {
        struct sigaction action {};
        action.sa_handler = RememberQuitSignal;
        sigemptyset(&action.sa_mask);
        sigaction(SIGTERM, &action, &oldTerm_);
        sigaction(SIGINT, &action, &oldInt_);
        WebRequests::SetStopCondition([] { return quitSignal != 0; });
    }
    ~QuitSignals() {
        WebRequests::SetStopCondition(nullptr);
        sigaction(SIGTERM, &oldTerm_, nullptr);
        sigaction(SIGINT, &oldInt_, nullptr);
    }
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

  private:
    struct sigaction oldTerm_ {};
    struct sigaction oldInt_ {};
};

// Polls the steps, then runs a frame, until a quit, the end of the script or the time limit.
void RunFrames(Engine& engine, FrontEnd& frontEnd, const RunOptions& options,
               std::vector<std::unique_ptr<ScenarioStep>>& steps) {
    const bool scripted = options.script.has_value() || options.autoplay;
    // --seconds comes first, then the autoplay limit of 21600 s, then the script limit, then the
    // front-end's default. An empty default means no limit.
    const std::optional<double> limit =
        options.seconds
            ? options.seconds
            : (options.autoplay
                   ? std::optional(kAutoplayTimeLimit)
                   : (scripted ? std::optional(kScriptTimeLimit) : frontEnd.defaultSeconds()));
    const double start = frontEnd.clock().Now();
    std::size_t next = 0;
    for (;;) {
        // When a step finishes, the next is polled before the same frame, so finished steps cost
        // no frame in between. A step that returned true is not polled again.
        while (next < steps.size() && steps[next]->Poll(engine))
            ++next;
        if (engine.app().QuitRequested())
            return;
        if (scripted && next == steps.size())
            return;
        // The small allowance absorbs rounding: adding 0.1 ten times gives 0.9999999999999999,
        // which would let a one-second limit run an eleventh frame.
        if (limit && frontEnd.clock().Now() - start + 1e-9 >= *limit)
            return;
        frontEnd.BeforeFrame();
        engine.Frame();
        // Checked after the frame so that the frame completes; the test below then leaves before
        // another step is polled.
        if (quitSignal)
            engine.app().Quit();
        if (engine.app().QuitRequested())
            return;
    }
}

// Every start of the game in a run, composed in one place: the soak's start again is a new engine,
// as a new start of the game would be. The data directory, its lock and the log file in it are the
// run's: opened for the first start (the directory is named after the game's identifier) and kept
// for the later ones, which reopen the same saved store. So is the trace: each engine stamps its
// own lines and writes on to the run's output.
class GameStarts {
  public:
    GameStarts(const RunOptions& options, FrontEnd& frontEnd, std::uint32_t seed,
               TraceOutput& trace, TraceSink& logToTrace)
        : options_(options),
          frontEnd_(frontEnd),
          seed_(seed),
          trace_(trace),
          logToTrace_(logToTrace),
          sdkBaseUrl_(SdkBaseUrlOverride(options)) {
        if (options.adInventory) {
            try {
                inventory_ = ads::AdInventory::Load(*options.adInventory);
            } catch (const std::invalid_argument& e) {
                throw LoadError(std::string("--ad-inventory ") + e.what());
            }
        }
        Compose();
        // While a module loads, making a thread waits for the loader: the scenes' parsing threads
        // are made first, then the web-request module (libcurl) loads beside the rest of the
        // start-up; the first frame sends the SDK's requests.
        engine_->scenes().PrefetchBuildList();
        WebRequestsModule::StartLoading(WebRequestsModulePath());
        sdkFiles_.emplace(sdkBaseUrl_);
        dataDir_ = DataDirectory::Open(RunDataDirectory(options), engine_->app().identifier());
        lock_.emplace(dataDir_);
        logFile_.emplace(OpenLogFile(dataDir_ / "busgame.log"));
        Start(StartSceneIndex(options, engine_->scenes()));
        if (std::string problem = WebRequestsModule::Wait(); !problem.empty())
            throw std::runtime_error(problem);
    }
    GameStarts(const GameStarts&) = delete;
    GameStarts& operator=(const GameStarts&) = delete;

    Engine& engine() { return *engine_; }
    const std::filesystem::path& dataDir() const { return dataDir_; }

    // The game ends as a quit does: the quit's callbacks run.
    void Quit() { engine_->lifecycle().ApplicationQuit(engine_->scenes().Roots()); }
    // The game quits and starts again from its first scene in a new engine, once the old one is
    // gone with its store.
    void StartAgain() {
        Quit();
        prefs_.reset();
        stampedLog_.reset();
        engine_.reset();
        Compose();
        Start(0);
    }

  private:
    void Compose() {
        engine_ = std::make_unique<Engine>(frontEnd_.clock(),
                                           Engine::Settings{options_.assetsDir, seed_, &trace_});
        stampedLog_.emplace(logToTrace_, engine_->trace());
        InstallPlatformModules(*engine_);
        frontEnd_.Install(*engine_);
        if (inventory_)
            engine_->Module<ads::AdNetworks>().SetInventory(*inventory_);
        if (sdkBaseUrl_) {
            try {
                engine_->app().OverrideSdkBaseUrl(*sdkBaseUrl_);
            } catch (const std::invalid_argument& e) {
                throw UsageError(std::string("--sdk-base-url: ") + e.what());
            }
        }
    }
    void Start(int scene) {
        engine_->app().SetDataPath(dataDir_.string());
        prefs_.emplace(*engine_, dataDir_ / SqlitePrefsStore::kFileName);
        engine_->scenes().ValidateBuildList();
        engine_->scenes().LoadScene(scene);
    }

    const RunOptions& options_;
    FrontEnd& frontEnd_;
    const std::uint32_t seed_;
    TraceOutput& trace_;
    TraceSink& logToTrace_;
    const std::optional<std::string> sdkBaseUrl_;
    std::optional<ads::AdInventory> inventory_;
    std::optional<AllowedFiles> sdkFiles_;
    std::filesystem::path dataDir_;
    std::optional<DataDirectoryLock> lock_;
    std::optional<SinkGuard> logFile_;
    // Gone before the lock and the log file; the log stops stamping by an engine and the store
    // closes before that engine goes.
    std::unique_ptr<Engine> engine_;
    std::optional<StampedLog> stampedLog_;
    std::optional<InstalledPrefs> prefs_;
};

// The soak: random input until its time is up or a signal comes, or until a rule it checks
// breaks. The game quitting is not the end: it starts again.
std::optional<Monkey::Violation> RunMonkey(GameStarts& game, FrontEnd& frontEnd,
                                           const RunOptions& options, Monkey& monkey) {
    const double limit = *options.monkeyMinutes * 60;
    const double start = frontEnd.clock().Now();
    while (frontEnd.clock().Now() - start + 1e-9 < limit && !quitSignal) {
        if (monkey.Act(game.engine()))
            game.StartAgain();
        frontEnd.BeforeFrame();
        game.engine().Frame();
        if (auto broken = monkey.Check(game.engine()))
            return broken;
        if (game.engine().app().QuitRequested()) {
            monkey.GameQuit(game.engine());
            game.StartAgain();
        }
    }
    if (quitSignal)
        game.engine().app().Quit();
    return std::nullopt;
}

class VirtualTime : public FrontEnd {
  public:
    explicit VirtualTime(double frameTime) : frameTime_(frameTime) {}
    const Clock& clock() const override { return clock_; }
    void Install(Engine&) override {}
    void BeforeFrame() override {
        FinishWebRequests();
        clock_.Advance(frameTime_);
    }
    std::optional<double> defaultSeconds() const override { return kDefaultSeconds; }

  private:
    VirtualClock clock_;
    double frameTime_;
};
}  // namespace

void FinishWebRequests() {
    while (webRequests().InFlight() > 0)
        webRequests().PollWaiting(kWebWait);
}

// The front-end lives here, outside RunGame, because the engine is given its clock.
int RunHeadless(const RunOptions& options, const std::function<void(ScenarioSteps&)>& addSteps) {
    VirtualTime frontEnd(options.frameTime);
    return RunGame(options, frontEnd, addSteps);
}

int RunGame(const RunOptions& options, FrontEnd& frontEnd,
            const std::function<void(ScenarioSteps&)>& addSteps) {
    SinkGuard console(std::make_shared<ConsoleSink>(options.logLevel));
    QuitSignals signals;
    SettledLoading settled;
    // Past a file-size limit (ulimit -f) a write fails with EFBIG, which each writer reports and
    // survives, instead of the signal killing the game with nothing said and nothing saved.
    std::signal(SIGXFSZ, SIG_IGN);
    // The run's, not an engine's: an engine made later in the run writes on to the same file.
    TraceOutput trace;
    try {
        if (options.trace && !trace.Open(*options.trace)) {
            throw UsageError("--trace \"" + *options.trace + "\" cannot be written");
        }
        // Without --seed every start differs (the SDK's cache-busting URLs too).
        const std::uint32_t seed = options.seed ? *options.seed : std::random_device{}();
        trace.Write({}, "run", {{"seed", seed}});
        auto logToTrace = std::make_shared<TraceSink>(trace);
        SinkGuard traced(logToTrace);
        ScenarioSteps registry;
        AddPlatformSteps(registry);
        if (addSteps)
            addSteps(registry);
        std::vector<std::unique_ptr<ScenarioStep>> steps;
        if (options.script)
            steps = registry.LoadScript(*options.script);
        if (options.autoplay) {
            nlohmann::ordered_json step{{"step", "autoplay"}};
            if (options.levels)
                step["levels"] = {options.levels->first, options.levels->second};
            if (options.report)
                step["report"] = *options.report;
            steps.push_back(registry.Make(step, "--autoplay"));
        }

        GameStarts game(options, frontEnd, seed, trace, *logToTrace);
        std::optional<Monkey::Violation> broken;
        if (options.monkeyMinutes) {
            Monkey monkey(seed);
            broken = RunMonkey(game, frontEnd, options, monkey);
            std::printf("monkey: played in data directory %s\n", game.dataDir().c_str());
            if (broken) {
                game.engine().trace().Write("monkey", {{"rule", broken->rule},
                                                       {"scene", broken->scene},
                                                       {"actions", broken->lastActions}});
            }
        } else {
            RunFrames(game.engine(), frontEnd, options, steps);
        }
        game.Quit();
        game.engine().trace().Write("prefs", PrefsTraceFields(game.engine()));
        trace.Close();
        if (broken) {
            std::fprintf(stderr, "busgame: monkey: %s\n", broken->Describe().c_str());
            return 1;
        }
        return quitSignal ? 128 + quitSignal : 0;
    } catch (const UsageError& e) {
        std::fprintf(stderr, "busgame: %s\n%s", e.what(), RunOptions::Usage());
    } catch (const ScriptError& e) {
        std::fprintf(stderr, "busgame: bad script: %s\n", e.what());
    } catch (const LoadError& e) {
        std::fprintf(stderr, "busgame: bad game data: %s\n", e.what());
    } catch (const std::runtime_error& e) {
        // The data directory or the store file could not be used, or the web-request module
        // could not be opened.
        std::fprintf(stderr, "busgame: %s\n", e.what());
    }
    trace.Close();
    return 2;
}

}  // namespace engine
