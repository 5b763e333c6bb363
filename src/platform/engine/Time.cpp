#include "platform/engine/Time.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Clock.h"

namespace engine {

namespace {
// The accumulator holds sums of frame times; this keeps 0.0199999 from losing a step.
constexpr double kStepEpsilon = 1e-9;
}  // namespace

Time::Time(const Clock& clock)
    : clock_(clock), startRealtime_(clock.Now()), lastRealtime_(startRealtime_) {}

double Time::realtimeSinceStartup() const {
    return clock_.Now() - startRealtime_;
}

void Time::SetTimeScale(double scale) {
    // A negative or non-finite scale would run time backwards or poison every sum.
    timeScale_ = std::isfinite(scale) ? std::max(0.0, scale) : 1.0;
}

int Time::BeginFrame() {
    double now = clock_.Now();
    unscaledDeltaTime_ = std::max(0.0, now - lastRealtime_);
    lastRealtime_ = now;
    unscaledTime_ += unscaledDeltaTime_;
    deltaTime_ = std::min(unscaledDeltaTime_ * timeScale_, kMaximumDeltaTime);
    time_ += deltaTime_;
    ++frameCount_;
    fixedAccumulator_ += deltaTime_;
    int steps = 0;
    while (fixedAccumulator_ + kStepEpsilon >= kFixedDeltaTime) {
        fixedAccumulator_ -= kFixedDeltaTime;
        ++steps;
    }
    return steps;
}

}  // namespace engine
