#pragma once
// The game's main job: from wherever the run starts, through the splash and the main menu to the
// level selection, each level of the range in turn played by the autopilot (its objectives
// closed, its result's next-level button pressed), a live progress line on a terminal or else a
// line per level on stdout, then the summary table, the analytics events counted, the data
// directory and the saved state. A failed level is retried
// once; a level failed twice, or one that takes longer than kLevelTimeLimit, ends the job with
// its reason. Without a level button in the menu scene the level is started as the button would.
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/runner/ScenarioStep.h"

class AutoplayReport;

class AutoplayStep : public engine::ScenarioStep {
  public:
    static constexpr double kLevelTimeLimit = 900;
    static constexpr int kAttempts = 2;

    struct Result {
        int level = 0;  // zero-based
        std::string name;
        std::string result;  // "complete", "failed", or why it stopped
        double gameTime = 0;
        int timeLeft = -1;  // -1: the level has no clock
        int reward = 0;
        int cashAfter = 0;
        std::string picture;  // the report's picture of the level, when there is a report
    };

    // With a report folder, the report is written there (AutoplayReport.h); throws
    // std::runtime_error when the folder cannot be made.
    AutoplayStep(int first, int last, const std::optional<std::string>& reportDir);
    ~AutoplayStep() override;
    bool Poll(engine::Engine& engine) override;
    const std::vector<Result>& results() const { return results_; }

  private:
    enum class Phase { Travelling, Playing, Leaving };

    void InMenu(engine::Engine& engine);
    void InLevel(engine::Engine& engine);
    void Record(const std::string& result, engine::Engine& engine);
    // On a terminal: the level, its game time and the results so far, in place.
    void ShowProgress(engine::Engine& engine);
    bool Finish(engine::Engine& engine);

    int next_;
    int last_;
    int attempts_ = 0;
    Phase phase_ = Phase::Travelling;
    double levelStart_ = 0;
    double menuSince_ = -1;
    int cashBefore_ = 0;
    int quietFrames_ = 0;  // frames to wait after a click
    bool done_ = false;
    bool started_ = false;
    std::chrono::steady_clock::time_point wallStart_;
    double simulatedStart_ = 0;
    std::vector<Result> results_;
    std::unique_ptr<AutoplayReport> report_;
};
