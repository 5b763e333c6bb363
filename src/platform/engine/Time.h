#pragma once
// Game time (scaled, stands still at time scale 0), unscaled time, the fixed physics step and
// real time read from the injected clock.
namespace engine {

class Clock;

class Time {
  public:
    static constexpr double kFixedDeltaTime = 0.02;
    // At most this much game time passes in one frame, however long the frame took.
    static constexpr double kMaximumDeltaTime = 0.3333;

    explicit Time(const Clock& clock);

    // Seconds of game time since start-up.
    double time() const { return time_; }
    // Game time of this frame; inside a physics step, the fixed step.
    double deltaTime() const { return inFixedStep_ ? kFixedDeltaTime : deltaTime_; }
    double unscaledDeltaTime() const { return unscaledDeltaTime_; }
    double unscaledTime() const { return unscaledTime_; }
    double fixedDeltaTime() const { return kFixedDeltaTime; }
    // How far the game has run past its last physics step, as a share of a step (0 up to 1): where
    // a drawing stands between the last two steps.
    double fixedStepFraction() const { return fixedAccumulator_ / kFixedDeltaTime; }
    double realtimeSinceStartup() const;
    long long frameCount() const { return frameCount_; }
    double timeScale() const { return timeScale_; }
    void SetTimeScale(double scale);

    // Called by the engine: starts a frame and returns the number of physics steps it owes.
    int BeginFrame();
    void SetInFixedStep(bool value) { inFixedStep_ = value; }

  private:
    const Clock& clock_;
    double startRealtime_;
    double lastRealtime_;
    double time_ = 0;
    double deltaTime_ = 0;
    double unscaledDeltaTime_ = 0;
    double unscaledTime_ = 0;
    double timeScale_ = 1;
    double fixedAccumulator_ = 0;
    long long frameCount_ = 0;
    bool inFixedStep_ = false;
};

}  // namespace engine
