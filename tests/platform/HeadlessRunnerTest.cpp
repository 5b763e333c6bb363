/*
 * Runs the game's executable as a child process and judges it from outside, by its exit status,
 * console output, trace and the files it leaves. A test prepares a temporary folder, passes flags
 * or a script of steps, and reads the trace back as one JSON value per line once the child has
 * ended. Status 0 stands for a completed run, 2 for a refusal to start and 128 plus the signal
 * number for a run stopped by a signal. The child inherits this process's environment and limits,
 * so tests that change them do so just around the run and put them back.
 */
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/app/DataDirectory.h"
#include "platform/res/Assets.h"
#include "support/RunBusgame.h"
#include "support/TempDir.h"

using testing_support::ReadTrace;
using testing_support::RunBusgame;
using testing_support::TempDir;
namespace fs = std::filesystem;

// POSIX leaves it to the program to declare this; it is handed to posix_spawn so that the child
// gets the same environment as the test.
extern char** environ;

namespace {

TEST(HeadlessRunner, ScriptRunsInVirtualTimeAndTheTraceRecordsTheRun) {
    TempDir dir;
    dir.Write("script.json", R"([
        {"step": "set_pref", "key": "CTOTALCASH", "value": 200},
        {"step": "wait", "seconds": 1.0},
        {"step": "key", "key": "Escape"},
        {"step": "frames", "count": 2},
        {"step": "wait_realtime", "seconds": 0.5},
        {"step": "quit"}
    ])");
    const std::string trace = dir.path() + "/trace.jsonl";
    auto run = RunBusgame({"--headless", "--script", dir.path() + "/script.json", "--trace", trace,
                           "--data-dir", dir.path() + "/data", "--seed", "7"});
    ASSERT_EQ(run.status, 0) << run.err;

    auto lines = ReadTrace(trace);
    // An assertion that ends the test, because the lines below index the first two entries
    // directly.
    ASSERT_GE(lines.size(), 3u);
    for (const auto& line : lines) {
        EXPECT_TRUE(line.contains("frame") && line.contains("time") && line.contains("kind"));
    }
    // Whole lines are compared as text, so the order of the keys and the rounding of the time
    // count as well. The run line is at frame 0, before the first scene comes up in frame 1.
    EXPECT_EQ(lines[0].dump(), R"({"frame":0,"time":0.0,"kind":"run","seed":7})");
    EXPECT_EQ(lines[1].dump(),
              R"({"frame":1,"time":0.016667,"kind":"scene","name":"Splash","index":0})");
    auto quit = std::find_if(lines.begin(), lines.end(),
                             [](const auto& line) { return line["kind"] == "quit"; });
    ASSERT_NE(quit, lines.end());
    // 60 frames of waiting, 2 frames, 30 more frames of real-time waiting.
    EXPECT_EQ((*quit)["frame"], 92);
    // The time is the frame number over 60, to six decimals: 1/60 gives 0.016667 above and 92/60
    // gives 1.533333 here. It follows from the frames alone, however long the run really took.
    EXPECT_EQ(lines.back().dump(),
              R"({"frame":92,"time":1.533333,"kind":"prefs","values":{"CTOTALCASH":200}})");

    // What was written is there for the next run.
    dir.Write("quit.json", R"([{"step": "quit"}])");
    // This script sets no preference, so the 200 in its last trace line must have come from the
    // data directory that both runs share.
    auto again = RunBusgame({"--headless", "--script", dir.path() + "/quit.json", "--trace", trace,
                             "--data-dir", dir.path() + "/data"});
    ASSERT_EQ(again.status, 0) << again.err;
    EXPECT_EQ(ReadTrace(trace).back()["values"]["CTOTALCASH"], 200);
}

TEST(HeadlessRunner, WithoutAScriptItRunsForTheGivenSeconds) {
    TempDir dir;
    const std::string trace = dir.path() + "/trace.jsonl";
    // Two seconds in steps of 0.5 make 4 frames, the number expected on the last line. The entry
    // after the run line is the first scene, which --scene changes from Splash to MainMenu.
    auto run = RunBusgame({"--headless", "--seconds", "2", "--frame-time", "0.5", "--trace", trace,
                           "--data-dir", dir.path(), "--scene", "MainMenu"});
    ASSERT_EQ(run.status, 0) << run.err;
    auto lines = ReadTrace(trace);
    EXPECT_EQ(lines.at(1)["name"], "MainMenu");
    EXPECT_EQ(lines.back()["frame"], 4);
}

// The window's libraries are loaded only for a window (they take most of the loader's work).
TEST(HeadlessRunner, LoadsNoneOfTheWindowsLibrariesAndItsScreenshotStepSaysThereIsNoWindow) {
    TempDir dir;
    dir.Write("script.json", R"([{"step": "screenshot", "path": "shot.png"}, {"step": "quit"}])");
    const std::string trace = dir.path() + "/trace.jsonl";
    // Makes the dynamic loader report the libraries it searches for on the child's standard error.
    // It is unset right after the run, so that later children do not fill their error output with
    // it.
    setenv("LD_DEBUG", "libs", 1);
    auto run = RunBusgame({"--headless", "--script", dir.path() + "/script.json", "--trace", trace,
                           "--data-dir", dir.path() + "/data"});
    unsetenv("LD_DEBUG");
    ASSERT_EQ(run.status, 0) << run.err;
    // Guards the checks below: if the loader had reported nothing, the window's libraries would be
    // missing from the output for the wrong reason.
    EXPECT_NE(run.err.find("libcurl"), std::string::npos) << "the loader says what it loads";
    for (const char* library : {"libSDL2", "libepoxy", "libGL", "busgame-window"})
        EXPECT_EQ(run.err.find(library), std::string::npos) << library << " was loaded";
    const auto lines = ReadTrace(trace);
    // A step that cannot be done is noted in the trace with its problem, and the script goes on:
    // the quit step after it still ends the run with status 0.
    EXPECT_NE(
        std::find_if(
            lines.begin(), lines.end(),
            [](const auto& line) {
                return line.dump() ==
                       R"({"frame":0,"time":0.0,"kind":"script","step":"screenshot","problem":"no window"})";
            }),
        lines.end());
    EXPECT_FALSE(fs::exists(dir.path() + "/shot.png"));
}

// The web-request module beside the game (libcurl's side of the SDK's downloads) is looked for
// beside the executable that runs: without it the run ends before its first frame, naming it.
TEST(HeadlessRunner, AMissingWebRequestModuleEndsTheRunBeforeItsFirstFrameNamingIt) {
    TempDir dir;
    const fs::path game = dir / "busgame";
    std::error_code linked;
    // The executable goes into the folder alone, so the module it looks for beside itself is not
    // there. A hard link saves copying it but cannot cross file systems; the error code keeps a
    // failure from throwing, and a copy is made instead.
    fs::create_hard_link(BUSGAME_BINARY, game, linked);
    if (linked)
        fs::copy_file(BUSGAME_BINARY, game);
    const std::string trace = dir.path() + "/trace.jsonl";
    auto run = RunBusgame(
        {"--headless", "--seconds", "1", "--trace", trace, "--data-dir", dir.path() + "/data"},
        std::nullopt, game.string());
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("busgame: the web-request module cannot be opened: " +
                           (dir / "busgame-net.so").string()),
              std::string::npos)
        << run.err;
    // Lines written before the failure are allowed; a scene line would mean that the first frame
    // had run.
    for (const auto& line : ReadTrace(trace))
        EXPECT_NE(line["kind"], "scene") << line.dump();
}

// One command line the game must refuse. An argument that starts with DIR has those three letters
// replaced by the test's temporary folder, and message is a part of the expected error output, not
// the whole of it. PrintTo has gtest show the case's name in place of the raw bytes of the struct.
struct UsageCase {
    const char* name;
    std::vector<std::string> args;
    std::string script;  // written to script.json when not empty
    std::string message;
    friend void PrintTo(const UsageCase& c, std::ostream* os) { *os << c.name; }
};

class RunnerRefuses : public ::testing::TestWithParam<UsageCase> {};

TEST_P(RunnerRefuses, WithStatusTwoAndAMessage) {
    const UsageCase& c = GetParam();
    TempDir dir;
    // What some cases name instead of a file: reading it would wait for a writer for ever.
    ASSERT_EQ(mkfifo((dir / "pipe").c_str(), 0600), 0);
    // The parameter is const and shared, so the placeholders are filled in on a copy. For example,
    // "DIR/pipe" keeps "/pipe" after its first three letters and becomes the path of the pipe made
    // above.
    std::vector<std::string> args = c.args;
    for (auto& arg : args) {
        if (arg.starts_with("DIR"))
            arg = dir.path() + arg.substr(3);
    }
    if (!c.script.empty()) {
        dir.Write("script.json", c.script);
        args.insert(args.end(), {"--script", dir.path() + "/script.json"});
    }
    auto run = RunBusgame(args);
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
}

// The nested script is 100000 brackets deep against a limit of 128, which has to be enforced while
// parsing, since unbounded recursion could exhaust the stack. 1e400 is beyond the largest double,
// about 1.8e308. /dev/zero never reaches an end, so it has to be refused by its kind before it is
// read. The last argument turns each name into part of the test's name, so names must be unique
// and hold just letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, RunnerRefuses,
    ::testing::Values(
        UsageCase{"UnknownFlag", {"--headless", "--fast"}, "", "unknown option \"--fast\""},
        UsageCase{
            "BadSeconds", {"--headless", "--seconds", "soon"}, "", "--seconds needs a positive"},
        UsageCase{"BadLogLevel", {"--headless", "--log-level", "debug"}, "", "--log-level must be"},
        UsageCase{"ReportWithoutAutoplay",
                  {"--headless", "--report", "DIR"},
                  "",
                  "--report goes with --autoplay"},
        UsageCase{"RecordHeadless",
                  {"--headless", "--record", "DIR/played.json"},
                  "",
                  "--record records the window"},
        UsageCase{"MonkeyWithoutMinutes",
                  {"--headless", "--monkey", "0"},
                  "",
                  "--monkey needs a positive number of minutes"},
        UsageCase{"MonkeyWithAScript",
                  {"--headless", "--monkey", "1"},
                  R"([{"step": "quit"}])",
                  "--monkey plays on its own"},
        UsageCase{"UnknownScene",
                  {"--headless", "--scene", "Moon", "--data-dir", "DIR"},
                  "",
                  "--scene \"Moon\" is neither"},
        UsageCase{
            "UnknownStep", {"--headless"}, R"([{"step": "fly"}])", "step 1: unknown step \"fly\""},
        UsageCase{"BadStepArgument",
                  {"--headless"},
                  R"([{"step": "wait", "seconds": "x"}])",
                  "step 1 (wait): \"seconds\" must be a number"},
        UsageCase{"UnknownKey",
                  {"--headless"},
                  R"([{"step": "key", "key": "Hyper"}])",
                  "unknown key \"Hyper\""},
        UsageCase{"ScriptNestedTooDeep",
                  {"--headless"},
                  std::string(100000, '[') + std::string(100000, ']'),
                  "script.json: not valid JSON: values nested deeper than 128"},
        UsageCase{"ScriptNumberBeyondDouble",
                  {"--headless"},
                  R"([{"step": "wait", "seconds": 1e400}])",
                  "script.json: not valid JSON: [json.exception.out_of_range.406] number overflow"},
        UsageCase{"ScriptIsANamedPipe",
                  {"--headless", "--script", "DIR/pipe"},
                  "",
                  "/pipe: cannot be read: is a named pipe, not a regular file"},
        UsageCase{"AdInventoryIsANamedPipe",
                  {"--headless", "--data-dir", "DIR", "--ad-inventory", "DIR/pipe"},
                  "",
                  "/pipe: cannot be read: is a named pipe, not a regular file"},
        UsageCase{"AdInventoryIsADevice",
                  {"--headless", "--data-dir", "DIR", "--ad-inventory", "/dev/zero"},
                  "",
                  "--ad-inventory /dev/zero: cannot be read: is a device, not a regular file"},
        UsageCase{"UnwritableDataDir",
                  {"--headless", "--data-dir", "/proc/busgame"},
                  "",
                  "/proc/busgame"}),
    [](const auto& info) { return std::string(info.param.name); });

// A copy of the shipped assets folder that a test may spoil.
class AssetsCopy : public TempDir {
  public:
    // The base class has made the folder by the time this body runs, so the assets land directly
    // in it and path() can be passed as --assets. Write then replaces single files of the copy and
    // leaves the shipped ones as they are.
    AssetsCopy() {
        std::filesystem::copy(BUSGAME_ASSETS_DIR, path(),
                              std::filesystem::copy_options::recursive |
                                  std::filesystem::copy_options::overwrite_existing);
    }
};

// No SDK server: every download fails at once and the packaged documents are read.
const std::vector<std::string> kOffline = {"--headless", "--seconds", "1", "--sdk-base-url",
                                           "http://127.0.0.1:9/"};

// One asset file with bad content. The file is named relative to the assets folder, content
// replaces the whole of it, and message must follow directly after the file's full path and a
// colon in the error output.
struct HostileFile {
    const char* name;
    std::string file;
    std::string content;
    std::string message;
    friend void PrintTo(const HostileFile& c, std::ostream* os) { *os << c.name; }
};

class HostileGameData : public ::testing::TestWithParam<HostileFile> {};

TEST_P(HostileGameData, StopsTheGameWithAnErrorNamingTheFile) {
    const HostileFile& c = GetParam();
    AssetsCopy assets;
    assets.Write(c.file, c.content);
    TempDir data;
    auto args = kOffline;
    // Later options are appended to a copy of the offline arguments; the data directory is a
    // separate, empty folder, so that nothing but the spoiled asset can stop the run.
    args.insert(args.end(), {"--assets", assets.path(), "--data-dir", data.path()});
    auto run = RunBusgame(args);
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find(assets.path() + "/" + c.file + ": " + c.message), std::string::npos)
        << run.err.substr(0, 400);
}

// Gives the other settings plain values, so that the identifier is what gets refused. It is pasted
// in without escaping, so it must hold no quote or backslash, or the case would test the JSON
// parser instead.
std::string AppJsonWithIdentifier(const std::string& identifier) {
    return R"({"productName": "P", "packageIdentifier": ")" + identifier +
           R"(", "version": "1", "platform": "Android"})";
}

// The brackets balance, so depth is the one thing wrong with this value; cutting it short would
// turn the cases that use it into plain syntax errors.
const std::string kDeep = std::string(100000, '[') + std::string(100000, ']');

// The two identifier cases break the package name in different ways: "../x?y#" has characters that
// would change a path or a URL it is put into, while "busgame" has harmless characters but no dot.
// -1e400 overflows on the negative side, where the build list's 1e400 does on the positive.
INSTANTIATE_TEST_SUITE_P(
    Cases, HostileGameData,
    ::testing::Values(
        HostileFile{"SettingsNestedTooDeep", "app.json", R"({"productName": )" + kDeep + "}",
                    "not valid JSON: values nested deeper than 128"},
        HostileFile{"SettingsNumberBeyondDouble", "app.json", R"({"version": -1e400})",
                    "not valid JSON: [json.exception.out_of_range.406] number overflow"},
        HostileFile{"IdentifierThatLeavesItsPath", "app.json", AppJsonWithIdentifier("../x?y#"),
                    R"("packageIdentifier" must be an Android package name such as )"
                    R"(com.example.game, got "../x?y#")"},
        HostileFile{"IdentifierWithOnePart", "app.json", AppJsonWithIdentifier("busgame"),
                    R"("packageIdentifier" must be an Android package name)"},
        HostileFile{"BuildListNestedTooDeep", "build.json", R"({"scenes": )" + kDeep + "}",
                    "not valid JSON: values nested deeper than 128"},
        HostileFile{"BuildListNumberBeyondDouble", "build.json", R"({"scenes": [1e400]})",
                    "not valid JSON: [json.exception.out_of_range.406] number overflow"}),
    [](const auto& info) { return std::string(info.param.name); });

// The packaged SDK documents are read when the server cannot be reached: a deep value followed by
// more keys reads as unparseable, and the game runs on.
TEST(HeadlessRunner, DeepPackagedSdkDocumentsAreUnparseableAndTheGameRuns) {
    AssetsCopy assets;
    for (const char* file : {"resources/AdsData.json", "resources/AnalyticsData.json"}) {
        // The keys that switch things on come after the deep value. A parser that gave up on that
        // value but kept reading would still find AllEnabled and turn the ads on, which the last
        // check would show.
        assets.Write(file,
                     R"({"AdType": )" + kDeep +
                         R"(, "LumoLogs": true, "AllEnabled": true, "AnalyticsEnabled": true})");
    }
    TempDir data;
    auto args = kOffline;
    // Without --verbose the game's own messages stay off the console, and the missing "Ads are
    // enabled" line would prove little.
    args.insert(args.end(), {"--assets", assets.path(), "--data-dir", data.path(), "--verbose"});
    auto run = RunBusgame(args);
    EXPECT_EQ(run.status, 0) << run.err.substr(0, 400);
    EXPECT_EQ(run.out.find("Ads are enabled From Server Side"), std::string::npos);
}

// Without --seed each start has its own seed (and so its own cache-busting URLs); the trace's
// first line says which, so that the run can be replayed with --seed.
TEST(HeadlessRunner, EveryStartWithoutASeedHasItsOwn) {
    TempDir dir;
    std::vector<long long> seeds;
    for (int start = 0; start < 2; ++start) {
        const std::string trace = dir.path() + "/trace.jsonl";
        auto run = RunBusgame(
            {"--headless", "--seconds", "0.1", "--trace", trace, "--data-dir", dir.path()});
        ASSERT_EQ(run.status, 0) << run.err;
        // Read before the next start, which uses the same trace path. The seed is taken from the
        // first line, where the run records it whether it was given or chosen.
        const auto first = ReadTrace(trace).at(0);
        EXPECT_EQ(first["kind"], "run");
        seeds.push_back(first["seed"].get<long long>());
    }
    EXPECT_NE(seeds[0], seeds[1]);
}

// SIGTERM and SIGINT quit at the end of the frame: the quit and the final prefs line are kept.
TEST(HeadlessRunner, TermAndIntQuitAtTheEndOfTheFrame) {
    for (int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signal);
        TempDir dir;
        const std::string trace = dir.path() + "/trace.jsonl";
        // Started directly and not through RunBusgame, which returns the status of a finished run,
        // because the signal has to arrive while the game is running. The 100000 seconds keep it
        // from ending by itself first.
        const std::vector<std::string> args = {
            BUSGAME_BINARY, "--headless", "--seconds", "100000",      "--trace",
            trace,          "--data-dir", dir.path(),  "--log-level", "error"};
        // The pointers lead into the strings of args, which must stay unchanged until the spawn.
        // The cast is needed because posix_spawn takes pointers to non-const characters, though it
        // does not write to them, and the list has to end with a null pointer.
        std::vector<char*> argv;
        for (const std::string& arg : args)
            argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        pid_t child = 0;
        ASSERT_EQ(posix_spawn(&child, BUSGAME_BINARY, nullptr, nullptr, argv.data(), environ), 0);
        // Until the first scene is up (two whole lines), for at most a minute.
        for (int wait = 0; wait < 3000; ++wait) {
            // The file may not exist yet, which counts as empty. Counting newlines leaves out a
            // line that is still being written; the two awaited are the run line and the first
            // scene.
            const std::string text = engine::ReadFile(trace).value_or("");
            if (std::count(text.begin(), text.end(), '\n') >= 2)
                break;
            usleep(20000);
        }
        kill(child, signal);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        // Tells a game that handled the signal and exited from one that the signal killed, which
        // would have had no chance to write its last lines. The status is then 128 + 15 = 143 for
        // SIGTERM and 128 + 2 = 130 for SIGINT.
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 128 + signal);
        const auto lines = ReadTrace(trace);
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                                [](const auto& line) { return line["kind"] == "quit"; }),
                  1);
        EXPECT_EQ(lines.back()["kind"], "prefs");
    }
}

// The console has warnings and errors; the game's own chatter is in the log file, and on the
// console too with --verbose.
TEST(HeadlessRunner, TheConsoleIsQuietUnlessVerbose) {
    TempDir data;
    auto quiet = RunBusgame({"--headless", "--seconds", "1", "--data-dir", data.path()});
    ASSERT_EQ(quiet.status, 0) << quiet.err;
    EXPECT_EQ(quiet.out.find("[info]"), std::string::npos) << quiet.out.substr(0, 2000);
    // Checked before the verbose run, which shares the data directory, so the info lines found
    // here were written by the quiet run.
    EXPECT_NE(engine::ReadFile((data / "busgame.log").string()).value_or("").find("[info]"),
              std::string::npos);
    auto verbose =
        RunBusgame({"--headless", "--seconds", "1", "--data-dir", data.path(), "--verbose"});
    ASSERT_EQ(verbose.status, 0) << verbose.err;
    EXPECT_NE(verbose.out.find("[info]"), std::string::npos);
}

TEST(HeadlessRunner, TheVersionIsApplicationSettings) {
    AssetsCopy assets;
    // Changes the version alone and keeps the other settings. The output is compared as a whole
    // below, so --version may print nothing else on standard output.
    auto app = nlohmann::json::parse(*engine::ReadFile(assets.path() + "/app.json"));
    app["version"] = "2.7.1";
    assets.Write("app.json", app.dump());
    auto run = RunBusgame({"--version", "--assets", assets.path()});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "City Bus Missions 2.7.1\n");
}

TEST(HeadlessRunner, OneGamePerDataDirectory) {
    TempDir data;
    // Held by this process until the test ends, and so for the whole of the child's run. It needs
    // a name: a temporary would release the lock before the game starts.
    engine::DataDirectoryLock otherGame(data.path());
    auto run = RunBusgame({"--headless", "--seconds", "1", "--data-dir", data.path()});
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("another game is using " + data.path()), std::string::npos) << run.err;
    // The store's absence shows that the lock is tried before the store is opened, so a refused
    // game leaves the other one's data alone.
    EXPECT_FALSE(std::filesystem::exists(data / "prefs.sqlite")) << "nothing may start";
}

// Links and pipes put among the game's files are neither followed, written through nor waited
// for: the log and the events file are left alone with an error line, the store moved aside.
TEST(HeadlessRunner, LinksAndPipesInTheDataDirectoryAreLeftAlone) {
    // How the game's files are replaced in one run. The log and the events file both become links
    // to the same target and so share logProblem; the store becomes a pipe or a link to a second
    // file and has its own message.
    struct Case {
        const char* name;
        std::function<void(const fs::path& from, const fs::path& to)> link;
        bool pipeAsStore;  // else a link to another file
        const char* logProblem;
        const char* storeProblem;
    };
    // The counts follow from the setup: the text file has its own name plus the log and the events
    // file, which makes 3, and the database file has its own name plus the store, which makes 2.
    const Case cases[] = {
        {"symbolic links and a pipe",
         [](const fs::path& from, const fs::path& to) { fs::create_symlink(from, to); }, true,
         "is a symbolic link, not a regular file", "prefs.sqlite is a named pipe"},
        {"hard links",
         [](const fs::path& from, const fs::path& to) { fs::create_hard_link(from, to); }, false,
         "has 3 hard links, so another name shares what it holds", "prefs.sqlite has 2 hard links"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir data, other;
        const auto target = other / "someone's.txt";
        other.Write("someone's.txt", "keep");
        other.Write("someone's.db", "keep too");
        c.link(target, data / "busgame.log");
        c.link(target, data / "events.jsonl");
        if (c.pipeAsStore) {
            ASSERT_EQ(mkfifo((data / "prefs.sqlite").c_str(), 0600), 0);
        } else {
            c.link(other / "someone's.db", data / "prefs.sqlite");
        }
        auto args = kOffline;
        args.insert(args.end(), {"--data-dir", data.path()});
        auto run = RunBusgame(args);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(*engine::ReadFile(target.string()), "keep");
        EXPECT_EQ(*engine::ReadFile((other / "someone's.db").string()), "keep too");
        // These are log lines of a game that runs on, so they are looked for on standard output,
        // not on standard error like the refusals to start.
        for (const char* file : {"/busgame.log: ", "/events.jsonl: "}) {
            EXPECT_NE(run.out.find(data.path() + file + c.logProblem), std::string::npos)
                << file << run.out.substr(0, 2000);
        }
        EXPECT_NE(run.out.find(c.storeProblem), std::string::npos);
        // symlink_status looks at the entry itself, so a link to a regular file would not pass. In
        // the pipe case a regular file here means that a new store has taken the pipe's place.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(data / "prefs.sqlite")));
    }
}

// A data directory is often reached through a link (a linked home or XDG_DATA_HOME, a --data-dir
// that is one): only the game's own files in it are refused as links.
TEST(HeadlessRunner, ADataDirectoryReachedThroughALinkIsUsed) {
    // One way of telling the game where its data goes, with the place where the store must then
    // turn up. The folders differ: --data-dir is used as given, XDG_DATA_HOME gets the package's
    // folder below it, and HOME gets .local/share in between.
    struct Case {
        const char* name;
        const char* variable;  // set to the linked folder; the other is unset
        std::string dataDir;   // --data-dir below the linked folder, when not empty
        std::string storeBelowRealFolder;
    };
    const Case cases[] = {
        {"--data-dir", nullptr, "data", "data"},
        {"XDG_DATA_HOME", "XDG_DATA_HOME", "", "com.lumo.busmissions"},
        {"HOME", "HOME", "", ".local/share/com.lumo.busmissions"},
    };
    // Copied into strings because a later setenv may invalidate what getenv returned.
    const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
    const std::string xdg = std::getenv("XDG_DATA_HOME") ? std::getenv("XDG_DATA_HOME") : "";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        fs::create_directory(dir / "real");
        fs::create_directory_symlink(dir / "real", dir / "linked");
        // Unset for each case, since it would take precedence over HOME and the last case would
        // not reach the linked folder.
        unsetenv("XDG_DATA_HOME");
        if (c.variable)
            setenv(c.variable, (dir / "linked").c_str(), 1);
        dir.Write("script.json", R"([{"step": "set_pref", "key": "CTOTALCASH", "value": 200},
                                     {"step": "quit"}])");
        std::vector<std::string> args = {"--headless", "--script", dir.path() + "/script.json",
                                         "--trace", dir.path() + "/trace.jsonl"};
        if (!c.dataDir.empty())
            args.insert(args.end(), {"--data-dir", (dir / "linked" / c.dataDir).string()});
        auto run = RunBusgame(args);
        // Put back right after the child has ended and before the checks, so that neither later
        // cases nor other tests see the linked folder.
        setenv("HOME", home.c_str(), 1);
        if (!xdg.empty())
            setenv("XDG_DATA_HOME", xdg.c_str(), 1);
        EXPECT_EQ(run.status, 0) << run.err;
        // Looked up through the real folder, not the link, which shows that the game wrote through
        // the link and did not replace it with a folder of its own.
        EXPECT_TRUE(fs::is_regular_file(dir / "real" / c.storeBelowRealFolder / "prefs.sqlite"));
        EXPECT_EQ(ReadTrace(dir.path() + "/trace.jsonl").back()["values"]["CTOTALCASH"], 200);
    }
}

// Past a file-size limit (ulimit -f) each write that fails is an error line and the run goes on
// to its end: the log file is given up, events and store writes beyond the limit are lost, and the
// final prefs line holds what was saved. The limit's signal would end the game silently.
TEST(HeadlessRunner, AFileSizeLimitFailsWritesWithErrorLinesAndTheRunGoesOn) {
    constexpr rlim_t kLimit = 256 * 1024;
    TempDir dir, data;
    // Both files start exactly at the limit of 262144 bytes, so the first byte appended to either
    // one fails. This must happen before the limit is set, as must writing the script, because the
    // limit holds for this process too.
    data.Write("busgame.log", std::string(kLimit, '.'));
    data.Write("events.jsonl", std::string(kLimit, '.'));
    // More durable writes than the store's write-ahead log has room for below the limit.
    nlohmann::ordered_json script = nlohmann::ordered_json::array();
    // The values are numbered so that the outcome can be told at both ends: k0 is stored while
    // there is still room, and k99 comes when there is none.
    for (int i = 0; i < 100; ++i)
        script.push_back({{"step", "set_pref"}, {"key", "k" + std::to_string(i)}, {"value", i}});
    script.push_back({{"step", "wait"}, {"seconds", 2}});
    script.push_back({{"step", "quit"}});
    dir.Write("script.json", script.dump());
    const std::string trace = dir.path() + "/trace.jsonl";

    rlimit unlimited{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &unlimited), 0);
    // Just the soft limit is lowered. The hard one stays as it was, because an unprivileged
    // process could not raise it again afterwards.
    rlimit limited = unlimited;
    limited.rlim_cur = kLimit;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    auto run = RunBusgame({"--headless", "--script", dir.path() + "/script.json", "--trace", trace,
                           "--data-dir", data.path(), "--log-level", "error"});
    // Lifted before the first check on the run, since a failing assertion leaves the test at once
    // and would keep the limit for the tests after it.
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &unlimited), 0);

    ASSERT_EQ(run.status, 0) << run.err;
    for (const std::string& line :
         {data.path() + "/busgame.log: cannot be written (File too large); the rest of this "
                        "run's log is not kept in a file",
          "Analytics event not saved: " + data.path() +
              "/events.jsonl cannot be written (File too large)",
          "Prefs store " + data.path() + "/prefs.sqlite: cannot store \"k99\""}) {
        EXPECT_NE(run.out.find("[error] " + line), std::string::npos) << line << "\n"
                                                                      << run.out.substr(0, 2000);
    }
    const auto lines = ReadTrace(trace);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back()["kind"], "prefs");
    // An early write survives the later failures: k0 was saved with the value 0, and the final
    // line still reports it.
    EXPECT_EQ(lines.back()["values"]["k0"], 0);
}

TEST(HeadlessRunner, BrokenSceneDataStopsTheGameBeforeItStarts) {
    TempDir assets;
    std::filesystem::copy(BUSGAME_ASSETS_DIR, assets.path(),
                          std::filesystem::copy_options::recursive);
    // The run starts at Splash by default, yet the fault is put in MainMenu: scenes have to be
    // checked up front, not when they are first opened. The error must name the file, the object
    // and the unknown type.
    assets.Write("scenes/MainMenu.json",
                 R"({"objects": [{"name": "Canvas", "components": [{"type": "NoSuchThing"}]}]})");
    TempDir data;
    auto run = RunBusgame(
        {"--headless", "--assets", assets.path(), "--data-dir", data.path(), "--verbose"});
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find(assets.path() +
                           "/scenes/MainMenu.json: Canvas: unknown component type \"NoSuchThing\""),
              std::string::npos)
        << run.err;
    // --verbose is passed for this check, as info lines would otherwise be missing from the
    // console in any case.
    EXPECT_EQ(run.out.find("[info]"), std::string::npos) << "nothing may start";
}

}  // namespace
