#pragma once
// The engine's source of real time, injected so that headless runs are deterministic.
#include <chrono>

namespace engine {

class Clock {
  public:
    virtual ~Clock() = default;
    // Seconds since some fixed moment.
    virtual double Now() const = 0;
};

// Time that moves only when told to: the headless runner advances it by one frame time a frame.
class VirtualClock : public Clock {
  public:
    double Now() const override { return now_; }
    void Advance(double seconds) { now_ += seconds; }

  private:
    double now_ = 0;
};

class SteadyClock : public Clock {
  public:
    double Now() const override {
        using namespace std::chrono;
        return duration<double>(steady_clock::now().time_since_epoch()).count();
    }
};

}  // namespace engine
