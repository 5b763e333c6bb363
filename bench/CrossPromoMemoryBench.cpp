// Peak memory of the real game (busgame --headless) downloading the cross promotion of a group of
// 40 apps from a server on loopback. /4096: every icon a 65 KB PNG of 4096 x 4096 pixels (64 MiB
// each when decoded, refused by the icon cap); /512: icons of 512 x 512 (1 MiB each, all kept).
// The other kinds are not served. The figure is the game's peak resident memory, as GNU time
// reports it.
#include <spawn.h>
#include <sys/wait.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/res/Assets.h"
#include "support/Pictures.h"
#include "support/ScriptedServer.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr int kApps = 40;

std::map<std::string, std::string> CrossPromotionOf40Apps(std::uint32_t iconSide) {
    const fs::path content =
        fs::path(BUSGAME_ASSETS_DIR).parent_path() / "tools/sdk-server/content";
    std::map<std::string, std::string> answers;
    for (const char* path :
         {"AdsMediation/com.lumo.busmissions.json", "LumoAnalytics/com.lumo.busmissions.json"})
        answers[path] = engine::ReadFile((content / path).string()).value();
    answers["CrossPromotion/GroupsController.php"] = "Group1";
    answers["CrossPromotion/EnableController.php"] = "1";
    std::vector<std::string> packages;
    for (int i = 0; i < kApps; ++i)
        packages.push_back("com.lumo.app" + std::to_string(100 + i));
    answers["CrossPromotion/MoreApps.json"] = nlohmann::json{{"Group1", packages}}.dump();
    answers["CrossPromotion/Icons/"] =
        testing_support::AsText(testing_support::PlainPng(iconSide, iconSide));
    return answers;
}

// Runs the game for 3 seconds of virtual time; its peak resident bytes, or nothing on failure.
// GNU time runs it and reads its peak: a child spawned from this process would start its count
// from this process's own peak.
std::optional<long long> PeakOfRun(const std::string& baseUrl, const fs::path& data) {
    const fs::path peakFile = data / "peak-kb";
    std::vector<std::string> args = {"/usr/bin/time",
                                     "-o",
                                     peakFile.string(),
                                     "-f",
                                     "%M",
                                     BUSGAME_BINARY,
                                     "--headless",
                                     "--seconds",
                                     "3",
                                     "--data-dir",
                                     data.string(),
                                     "--log-level",
                                     "error",
                                     "--sdk-base-url",
                                     baseUrl};
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
        return std::nullopt;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    const std::optional<std::string> kilobytes = engine::ReadFile(peakFile.string());
    if (!kilobytes)
        return std::nullopt;
    return std::stoll(*kilobytes) * 1024;
}

void BM_CrossPromo40Apps(benchmark::State& state) {
    const sdktest::ScriptedServer server(
        CrossPromotionOf40Apps(static_cast<std::uint32_t>(state.range(0))),
        sdktest::ScriptedServer::Unknown::NotFound);
    long long peak = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::string pattern = (fs::temp_directory_path() / "bench-cp-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("mkdtemp failed for " + pattern);
        state.ResumeTiming();
        const std::optional<long long> run = PeakOfRun(server.Url(""), pattern);
        state.PauseTiming();
        fs::remove_all(pattern);
        if (!run) {
            state.SkipWithError("the game did not run to its end");
            break;
        }
        peak = std::max(peak, *run);
        state.ResumeTiming();
    }
    state.counters["peak_rss_bytes"] = static_cast<double>(peak);
}
BENCHMARK(BM_CrossPromo40Apps)
    ->Arg(4096)
    ->Arg(512)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

}  // namespace
