#include "busgame/WindowRunner.h"

#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>

#include "busgame/HeadlessRunner.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Engine.h"
#include "platform/runner/FrontEnd.h"
#include "platform/runner/RunOptions.h"
#include "platform/runner/ScriptRecorder.h"
#include "platform/window/SystemUrlOpener.h"
#include "platform/window/WindowAudio.h"
#include "platform/window/WindowFrontEnd.h"

namespace engine {

namespace {

constexpr int kDefaultFrameRate = 60;

class Desktop : public FrontEnd {
  public:
    // With a recorder, frames last `frameTime` of game time each, however long they took, and
    // wait for every download as headless runs do: what is recorded replays headless exactly.
    Desktop(ScriptRecorder* recorder, double frameTime)
        : recorder_(recorder), frameTime_(frameTime) {}
    const Clock& clock() const override {
        return recorder_ ? static_cast<const Clock&>(recorded_) : realTime_;
    }
    void Install(Engine& engine) override {
        engine_ = &engine;
        SdlWindow::Options options;
        options.title = engine.app().settings().productName;
        auto& window = engine.AddModule(std::make_unique<WindowFrontEnd>(options));
        window.SetRecorder(recorder_);
        engine.AddModule(std::make_unique<WindowAudio>());
        engine.app().SetUrlOpener([](const std::string& url) { OpenWithSystem(url); });
    }
    void BeforeFrame() override {
        const int rate = engine_->app().targetFrameRate();
        const double period = recorder_ ? frameTime_ : 1.0 / (rate > 0 ? rate : kDefaultFrameRate);
        const double now = realTime_.Now();
        // A frame that ran late does not make the next ones hurry to catch up.
        if (due_ < now - period)
            due_ = now;
        if (due_ > now)
            std::this_thread::sleep_for(std::chrono::duration<double>(due_ - now));
        due_ += period;
        if (recorder_) {
            FinishWebRequests();
            recorded_.Advance(frameTime_);
        }
    }
    std::optional<double> defaultSeconds() const override { return std::nullopt; }

  private:
    SteadyClock realTime_;
    VirtualClock recorded_;
    ScriptRecorder* recorder_;
    double frameTime_;
    Engine* engine_ = nullptr;
    double due_ = 0;
};

}  // namespace

int RunInWindow(const RunOptions& options, const std::function<void(ScenarioSteps&)>& addSteps) {
    std::optional<ScriptRecorder> recorder;
    try {
        if (options.record)
            recorder.emplace(*options.record);
    } catch (const std::runtime_error& e) {
        std::fprintf(stderr, "busgame: --record %s\n", e.what());
        return 2;
    }
    Desktop desktop(recorder ? &*recorder : nullptr, options.frameTime);
    const int status = RunGame(options, desktop, addSteps);
    std::string error;
    if (recorder && !recorder->Save(error)) {
        std::fprintf(stderr, "busgame: --record %s\n", error.c_str());
        return status == 0 ? 2 : status;
    }
    return status;
}

}  // namespace engine
