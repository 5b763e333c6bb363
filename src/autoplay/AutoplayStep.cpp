/*
 * Drives the game one poll at a time, clicking through the menus to a level, watching for its
 * result panel and going on until the range is done or a level ends the run. Poll picks InMenu or
 * InLevel by the active scene, and phase_ tells InLevel whether it is seeing a fresh attempt.
 * Record turns an attempt into a Result while the level is still loaded, and Finish prints what
 * was gathered and hands it to the report. The session's CurrentLevel links the two sides: the
 * menu path leads to it, and InLevel reads next_ back from it.
 */
#include "autoplay/AutoplayStep.h"

#include "autoplay/AutoplayReport.h"

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>

#include "level/GamePlayManager.h"
#include "level/LevelManager.h"
#include "level/UIManager.h"
#include "platform/analytics/AnalyticsEventLog.h"
#include "platform/base/Log.h"
#include "platform/base/NumberText.h"
#include "platform/base/ProgressLine.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/prefs/PrefsScenario.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/vehiclekit/Autopilot.h"
#include "progress/PlayerPrefz.h"
#include "progress/SessionManager.h"
#include "sdk/ads/LumoAdsManager.h"

namespace {

// Frames to let a click take effect before looking again, and game seconds in the menu scene
// without a level button before starting the level directly.
constexpr int kAfterClick = 5;
constexpr double kMenuPatience = 5;
// The level selection's first page holds this many level buttons.
constexpr int kFirstPage = 8;

// Empty when no scene is active, which Poll then treats like a menu: no level is running, so
// InMenu looks for buttons.
std::string SceneName(engine::Engine& engine) {
    engine::Scene* scene = engine.scenes().activeScene();
    return scene ? scene->name() : "";
}

// Null when the object is missing, has no Button, or the button gives a reason to refuse a click,
// so a caller can simply try its next candidate.
engine::Button* ActiveButton(engine::Engine& engine, const std::string& name) {
    engine::GameObject* object = engine::Find(engine, name);
    auto* button = object ? object->GetComponent<engine::Button>() : nullptr;
    return button && !button->ClickRefusal() ? button : nullptr;
}

// One decimal place. Finish also passes the text back through std::stod to round the report's
// figures: 83.4567 becomes "83.5" and then 83.5.
std::string Seconds(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", seconds);
    return text;
}

}  // namespace

// Both ends are zero-based and inclusive. Without a report folder report_ stays null, and each use
// of it is guarded by that.
AutoplayStep::AutoplayStep(int first, int last, const std::optional<std::string>& reportDir)
    : next_(first), last_(last) {
    if (reportDir)
        report_ = std::make_unique<AutoplayReport>(*reportDir);
}

// Defined here because the header merely declares AutoplayReport, and the unique_ptr needs the
// complete type to delete it.
AutoplayStep::~AutoplayStep() = default;

// Returns true once the job is over. InMenu and InLevel report the end through done_, which Finish
// sets.
bool AutoplayStep::Poll(engine::Engine& engine) {
    if (done_)
        return true;
    // Both clocks start at the first poll rather than in the constructor, so time spent between
    // building the step and running it is left out of the speed figure.
    if (!started_) {
        started_ = true;
        wallStart_ = std::chrono::steady_clock::now();
        simulatedStart_ = engine.time().unscaledTime();
    }
    // Switched on ahead of the waits below, so the autopilot also runs during quiet frames. Polls
    // after the end return before this line and so leave it off, as Finish set it.
    engine::Autopilot::SetEnabled(engine, true);
    // A click sets this to 5: the next five polls return here and the sixth looks at the scene
    // again.
    if (quietFrames_ > 0) {
        --quietFrames_;
        return false;
    }
    const std::string scene = SceneName(engine);
    // While a load is pending the active scene may be the one being left; acting on it could click
    // its buttons or record its result a second time.
    if (engine.scenes().HasPendingLoad())
        return false;
    if (scene == "Gameplay") {
        InLevel(engine);
    } else {
        // The splash moves on to the menu by itself; the menu is clicked through.
        InMenu(engine);
    }
    return done_;
}

void AutoplayStep::InMenu(engine::Engine& engine) {
    // Coming back from a level: dropping Playing makes InLevel take new starting values for the
    // next one. Leaving needs no change, since InLevel treats anything but Playing as a new
    // attempt.
    if (phase_ == AutoplayStep::Phase::Playing)
        phase_ = Phase::Travelling;
    // The end of the range is tested here and not in InLevel, so a completed last level ends the
    // job on the next menu poll. For levels 1 to 2, last_ is 1 and next_ is then 2.
    if (next_ > last_) {
        Finish(engine);
        return;
    }
    const double now = engine.time().unscaledTime();
    // Negative means the wait is not being timed. Clicks leave the start as it is; entering a
    // level or starting one directly clears it.
    if (menuSince_ < 0)
        menuSince_ = now;
    // Level selection open: the level's button; on the other page: turn it; else Play.
    const std::string level = "Level" + std::to_string(next_ + 1);
    // At most one click per poll; after the quiet frames the list is tried again from the top. For
    // next_ 9 the names are Level10, RightBtn, PlayBtn; for next_ 7 they are Level8, LeftBtn,
    // PlayBtn.
    for (const char* name :
         {level.c_str(), next_ >= kFirstPage ? "RightBtn" : "LeftBtn", "PlayBtn"}) {
        if (engine::Button* button = ActiveButton(engine, name)) {
            button->Click();
            quietFrames_ = kAfterClick;
            return;
        }
    }
    if (now - menuSince_ > kMenuPatience) {
        engine::log().Warning("autoplay: no button for level " + std::to_string(next_ + 1) +
                              " in scene " + SceneName(engine) + "; starting it directly");
        menuSince_ = -1;
        // Set before the load, because InLevel takes next_ from the session once the scene is up.
        SessionManager::Of(engine).CurrentLevel = next_;
        engine.scenes().LoadScene("Gameplay");
    }
}

void AutoplayStep::InLevel(engine::Engine& engine) {
    menuSince_ = -1;
    const double now = engine.time().unscaledTime();
    // First poll of an attempt. A retry comes through here too, so game time and reward cover the
    // last attempt alone.
    if (phase_ != Phase::Playing) {
        phase_ = Phase::Playing;
        // The session decides which level is being played; if it differs from the one aimed for,
        // counting goes on from the session's.
        next_ = SessionManager::Of(engine).CurrentLevel;
        levelStart_ = now;
        cashBefore_ = PlayerPrefz::GetTotalCash(engine);
        if (report_)
            report_->BeginLevel(engine);
    }
    // Comes before the result panel is examined, so this poll's sample is taken before Record has
    // the picture drawn.
    if (report_)
        report_->Frame(engine);
    GamePlayManager* manager = GamePlayManager::Instance(engine).Get();
    // Any link of this chain may be null; the poll then goes on to the progress line and the time
    // limit.
    UIManager* ui = manager ? manager->mUImanager.Get() : nullptr;
    engine::GameObject* panel = ui ? ui->mainpanel.Get() : nullptr;
    engine::Text* title = ui ? ui->titleText.Get() : nullptr;
    engine::Button* common = ui ? ui->commonBtn.Get() : nullptr;
    // One panel serves both outcomes and the title text tells them apart. With any other title the
    // level counts as still running.
    if (panel && panel->activeInHierarchy() && title && common) {
        if (title->text() == "LEVEL COMPLETE") {
            // Recorded before the click, since Record reads the current level, its name and its
            // clock from the session and the scene, which the click may change.
            Record("complete", engine);
            attempts_ = 0;
            ++next_;
            common->Click();  // next level
            quietFrames_ = kAfterClick;
            return;
        }
        if (title->text() == "LEVEL FAILED") {
            // With kAttempts at 2, the first failure makes this 1 and retries; the second makes it
            // 2 and ends the run. A failure that is retried leaves no Result.
            if (++attempts_ >= kAttempts) {
                Record("failed", engine);
                Finish(engine);
                return;
            }
            engine::log().Warning("autoplay: level " + std::to_string(next_ + 1) +
                                  " failed; trying once more");
            common->Click();  // retry
            // Makes the next InLevel poll start a new attempt, although the scene may never have
            // been anything but Gameplay.
            phase_ = Phase::Leaving;
            quietFrames_ = kAfterClick;
            return;
        }
    }
    ShowProgress(engine);
    if (now - levelStart_ > kLevelTimeLimit) {
        // The word before the colon is what the summary table shows; the rest goes to the
        // per-level line and the report.
        Record("stuck: not finished after " + Seconds(kLevelTimeLimit) + " s (mission " +
                   std::to_string(SessionManager::Of(engine).VehicleNo + 1) + ", checkpoint " +
                   std::to_string(SessionManager::Of(engine).Checkpoint) + ", enemies " +
                   std::to_string(SessionManager::Of(engine).killedEnemy) + ")",
               engine);
        Finish(engine);
    }
}

// Must run while the level's scene is loaded. Without a manager the name stays empty and the time
// left stays -1; the other figures are still filled in.
void AutoplayStep::Record(const std::string& result, engine::Engine& engine) {
    Result r;
    r.level = SessionManager::Of(engine).CurrentLevel;
    if (GamePlayManager* manager = GamePlayManager::Instance(engine).Get()) {
        // The sign is tested before the cast, as a negative level would turn into a huge index.
        if (LevelManager* levels = manager->mLevelthings.Get();
            levels && r.level >= 0 && static_cast<std::size_t>(r.level) < levels->LevelData.size())
            r.name = levels->LevelData[static_cast<std::size_t>(r.level)].Name;
        if (LevelManager* levels = manager->mLevelthings.Get()) {
            const auto* info = levels->getInfo();
            r.timeLeft = info && info->useTime ? SessionManager::Of(engine).timeI : -1;
        }
    }
    r.result = result;
    r.gameTime = engine.time().unscaledTime() - levelStart_;
    r.cashAfter = PlayerPrefz::GetTotalCash(engine);
    // Worked out from the cash balance at the attempt's start: 500 before and 650 after gives 150.
    r.reward = r.cashAfter - cashBefore_;
    // Comes before the Result is copied into results_, so the copy carries the picture's name.
    if (report_)
        r.picture = report_->EndLevel(r.level);
    results_.push_back(r);
    // A terminal has the live line instead.
    if (engine::progressLine().live())
        return;
    std::printf("autoplay: level %d/%d \"%s\" %s in %s s, time left %s, reward %d, cash %d\n",
                r.level + 1, SessionManager::TotalLevels, r.name.c_str(), r.result.c_str(),
                Seconds(r.gameTime).c_str(),
                r.timeLeft < 0 ? "-" : std::to_string(r.timeLeft).c_str(), r.reward, r.cashAfter);
    // Output to a pipe or file is normally buffered in blocks; flushing shows the level as soon as
    // it ends.
    std::fflush(stdout);
}

void AutoplayStep::ShowProgress(engine::Engine& engine) {
    if (!engine::progressLine().live())
        return;
    const int level = SessionManager::Of(engine).CurrentLevel;
    std::string name;
    if (GamePlayManager* manager = GamePlayManager::Instance(engine).Get()) {
        if (LevelManager* levels = manager->mLevelthings.Get();
            levels && level >= 0 && static_cast<std::size_t>(level) < levels->LevelData.size())
            name = levels->LevelData[static_cast<std::size_t>(level)].Name;
    }
    // Results hold finished levels, so the level in play is in neither number: after two completed
    // levels the line ends "2 of 2 complete so far".
    const auto completed = std::count_if(results_.begin(), results_.end(),
                                         [](const Result& r) { return r.result == "complete"; });
    engine::progressLine().Set(
        "autoplay: level " + std::to_string(level + 1) + "/" +
        std::to_string(SessionManager::TotalLevels) + " \"" + name + "\" " +
        Seconds(engine.time().unscaledTime() - levelStart_) + " s, checkpoint " +
        std::to_string(SessionManager::Of(engine).Checkpoint) +
        (attempts_ > 0 ? ", second try" : "") + "; " + std::to_string(completed) + " of " +
        std::to_string(results_.size()) + " complete so far");
}

// Reached from InMenu when the range is done, or from InLevel after a final failure or the time
// limit.
bool AutoplayStep::Finish(engine::Engine& engine) {
    done_ = true;
    engine::Autopilot::SetEnabled(engine, false);
    // The live line is removed first so that the table does not run into it.
    engine::progressLine().Clear();
    std::printf("\n%-6s %-20s %-10s %10s %10s %8s %11s\n", "level", "name", "result", "game time",
                "time left", "reward", "cash after");
    for (const Result& r : results_) {
        // "stuck: not finished after ..." becomes "stuck". Without a colon find gives npos and
        // substr keeps the whole text.
        const std::string result = r.result.substr(0, r.result.find(':'));
        std::printf("%-6d %-20s %-10s %10s %10s %8d %11d\n", r.level + 1, r.name.c_str(),
                    result.c_str(), Seconds(r.gameTime).c_str(),
                    r.timeLeft < 0 ? "-" : std::to_string(r.timeLeft).c_str(), r.reward,
                    r.cashAfter);
    }
    // Each event once, with how often each service was sent it.
    std::map<std::string, std::map<std::string, int>> events;
    // The counts are keyed by service, then event; turning the pair round groups the services
    // under their event, and the maps sort both by name.
    for (const auto& [key, count] : analytics::RecordedEventCounts(engine))
        events[key.second][key.first] += count;
    std::printf("\nanalytics events:\n");
    for (const auto& [event, services] : events) {
        std::string line;
        for (const auto& [service, count] : services)
            line += (line.empty() ? "" : ", ") + service + " " + std::to_string(count);
        std::printf("  %-32s %s\n", event.c_str(), line.c_str());
    }
    // Only when the ads configuration asks for revenue ("LogAdRevenue").
    if (const LumoAdsManager* ads = LumoAdsManager::Instance(engine); ads && ads->logAdRevenue) {
        std::printf("\nad revenue: %s USD from %d impressions\n",
                    engine::NumberText(ads->adRevenueThisSession).c_str(),
                    ads->adImpressionsThisSession);
    }
    const nlohmann::ordered_json saved = engine::PrefsTraceFields(engine);
    std::printf("\ndata directory: %s\n", engine.app().dataPath().c_str());
    std::printf("saved state: %s\n", saved.dump().c_str());
    // How fast the virtual clock ran, and the most memory the process has held.
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart_).count();
    // Simulated over wall time gives the speed: 600 simulated seconds in 3 real ones is 200x. The
    // division is skipped when no wall time has passed.
    const double simulated = engine.time().unscaledTime() - simulatedStart_;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const double speedUp = wall > 0 ? simulated / wall : 0.0;
    // Linux gives ru_maxrss in kilobytes, hence the division by 1024.
    const double peakMegabytes = static_cast<double>(usage.ru_maxrss) / 1024.0;
    char closing[160];
    // Built before the report because the same sentence goes into its "line" field and is printed
    // last on stdout.
    std::snprintf(closing, sizeof closing,
                  "simulated %s s in %.3f s of wall time (%.0fx), peak memory %.1f MB",
                  Seconds(simulated).c_str(), wall, speedUp, peakMegabytes);
    if (report_) {
        nlohmann::ordered_json levels = nlohmann::ordered_json::array();
        for (const Result& r : results_) {
            // Each inner pair starts with a string, so the JSON library builds an object from the
            // list. A level without a clock gets null for its time left, not -1.
            levels.push_back({{"level", r.level + 1},
                              {"name", r.name},
                              {"result", r.result},
                              {"gameTime", std::stod(Seconds(r.gameTime))},
                              {"timeLeft", r.timeLeft < 0 ? nlohmann::ordered_json()
                                                          : nlohmann::ordered_json(r.timeLeft)},
                              {"reward", r.reward},
                              {"cashAfter", r.cashAfter},
                              {"picture", r.picture}});
        }
        report_->Finish({{"levels", levels},
                         {"events", events},
                         {"dataDirectory", engine.app().dataPath()},
                         {"savedState", saved["values"]},
                         {"run",
                          {{"simulatedSeconds", std::stod(Seconds(simulated))},
                           {"wallSeconds", wall},
                           {"speedUp", speedUp},
                           {"peakMemoryMB", peakMegabytes},
                           {"line", closing}}}});
        std::printf("report: %s\n", (report_->dir() / "index.html").c_str());
    }
    std::printf("%s\n", closing);
    std::fflush(stdout);
    return true;
}
