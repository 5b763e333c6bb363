#pragma once
// The window's front-end: the window and its sound as modules, links opened by the desktop's
// opener, and frames paced in real time at the application's target frame rate (60 frames a
// second when none is set). With a recorder, frames last `frameTime` of game time each, however
// long they took, and wait for every download as headless runs do: what is recorded replays
// headless exactly.
#include <functional>
#include <optional>

#include "platform/engine/Clock.h"
#include "platform/runner/FrontEnd.h"

namespace engine {

class ScriptRecorder;

class DesktopFrontEnd : public FrontEnd {
  public:
    DesktopFrontEnd(ScriptRecorder* recorder, double frameTime,
                    std::function<void()> finishWebRequests);
    const Clock& clock() const override;
    void Install(Engine& engine) override;
    void BeforeFrame() override;
    std::optional<double> defaultSeconds() const override { return std::nullopt; }

  private:
    SteadyClock realTime_;
    VirtualClock recorded_;
    ScriptRecorder* recorder_;
    double frameTime_;
    std::function<void()> finishWebRequests_;
    Engine* engine_ = nullptr;
    double due_ = 0;
};

}  // namespace engine
