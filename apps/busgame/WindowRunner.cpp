#include "busgame/WindowRunner.h"

#include <chrono>
#include <memory>
#include <thread>

#include "busgame/HeadlessRunner.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Engine.h"
#include "platform/runner/FrontEnd.h"
#include "platform/runner/RunOptions.h"
#include "platform/window/SystemUrlOpener.h"
#include "platform/window/WindowAudio.h"
#include "platform/window/WindowFrontEnd.h"

namespace engine {

namespace {

constexpr int kDefaultFrameRate = 60;

class Desktop : public FrontEnd {
  public:
    const Clock& clock() const override { return clock_; }
    void Install(Engine& engine) override {
        engine_ = &engine;
        SdlWindow::Options window;
        window.title = engine.app().settings().productName;
        engine.AddModule(std::make_unique<WindowFrontEnd>(window));
        engine.AddModule(std::make_unique<WindowAudio>());
        engine.app().SetUrlOpener([](const std::string& url) { OpenWithSystem(url); });
    }
    void BeforeFrame() override {
        const int rate = engine_->app().targetFrameRate();
        const double period = 1.0 / (rate > 0 ? rate : kDefaultFrameRate);
        const double now = clock_.Now();
        // A frame that ran late does not make the next ones hurry to catch up.
        if (due_ < now - period)
            due_ = now;
        if (due_ > now)
            std::this_thread::sleep_for(std::chrono::duration<double>(due_ - now));
        due_ += period;
    }
    std::optional<double> defaultSeconds() const override { return std::nullopt; }

  private:
    SteadyClock clock_;
    Engine* engine_ = nullptr;
    double due_ = 0;
};

}  // namespace

int RunInWindow(const RunOptions& options, const std::function<void(ScenarioSteps&)>& addSteps) {
    Desktop desktop;
    return RunGame(options, desktop, addSteps);
}

}  // namespace engine
