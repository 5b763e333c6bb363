#pragma once
// One step of a scenario script. The runner polls the current step before every frame until it
// reports that it is finished; a step that acts at once finishes on its first poll.
#include <functional>
#include <stdexcept>

namespace engine {

class Engine;

class ScriptError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class ScenarioStep {
  public:
    virtual ~ScenarioStep() = default;
    // True once the step is done; false to run another frame first.
    virtual bool Poll(Engine& engine) = 0;
};

// A step that does one thing at once.
class ActionStep : public ScenarioStep {
  public:
    explicit ActionStep(std::function<void(Engine&)> action) : action_(std::move(action)) {}
    bool Poll(Engine& engine) override {
        action_(engine);
        return true;
    }

  private:
    std::function<void(Engine&)> action_;
};

// A step that runs frames until its condition holds; the condition is first asked before the
// step's first frame.
class WaitStep : public ScenarioStep {
  public:
    // `start` runs on the first poll and returns the condition to wait for.
    explicit WaitStep(std::function<std::function<bool(Engine&)>(Engine&)> start)
        : start_(std::move(start)) {}
    bool Poll(Engine& engine) override {
        if (!condition_)
            condition_ = start_(engine);
        return condition_(engine);
    }

  private:
    std::function<std::function<bool(Engine&)>(Engine&)> start_;
    std::function<bool(Engine&)> condition_;
};

}  // namespace engine
