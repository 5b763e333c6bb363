/*
 * Sets up the window and sound modules, then holds each frame back until it is due. Install must
 * run before BeforeFrame, which reads the frame rate through engine_. Pacing uses the real clock
 * in both modes, while a recorder switches the clock the game sees to one that BeforeFrame
 * advances by a fixed step.
 */
#include "platform/window/DesktopFrontEnd.h"

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "platform/engine/Engine.h"
#include "platform/window/SystemUrlOpener.h"
#include "platform/window/WindowAudio.h"
#include "platform/window/WindowFrontEnd.h"

namespace engine {

namespace {
constexpr int kDefaultFrameRate = 60;
}  // namespace

DesktopFrontEnd::DesktopFrontEnd(ScriptRecorder* recorder, double frameTime,
                                 std::function<void()> finishWebRequests)
    : recorder_(recorder),
      frameTime_(frameTime),
      finishWebRequests_(std::move(finishWebRequests)) {}

const Clock& DesktopFrontEnd::clock() const {
    return recorder_ ? static_cast<const Clock&>(recorded_) : realTime_;
}

void DesktopFrontEnd::Install(Engine& engine) {
    engine_ = &engine;
    SdlWindow::Options options;
    options.title = engine.app().settings().productName;
    auto& window = engine.AddModule(std::make_unique<WindowFrontEnd>(options, engine.assets()));
    window.SetRecorder(recorder_);
    engine.AddModule(std::make_unique<WindowAudio>());
    engine.app().SetUrlOpener([](const std::string& url) { OpenWithSystem(url); });
}

void DesktopFrontEnd::BeforeFrame() {
    const int rate = engine_->app().targetFrameRate();
    const double period = recorder_ ? frameTime_ : 1.0 / (rate > 0 ? rate : kDefaultFrameRate);
    const double now = realTime_.Now();
    // A frame that ran late does not make the next ones hurry to catch up.
    if (due_ < now - period)
        due_ = now;
    // At 60 frames a second, a frame due at 9.95 that starts at 10 is moved to 10, does not sleep,
    // and makes the next one due at about 10.017.
    if (due_ > now)
        std::this_thread::sleep_for(std::chrono::duration<double>(due_ - now));
    due_ += period;
    if (recorder_) {
        // Called only while recording, before the game's clock moves on.
        finishWebRequests_();
        recorded_.Advance(frameTime_);
    }
}

}  // namespace engine
