#pragma once
// Runs the routines of behaviours. A routine belongs to its behaviour: it is destroyed when the
// behaviour's object is switched off or destroyed, also when that happens inside the routine.
#include <memory>
#include <vector>

#include "platform/base/Handle.h"
#include "platform/engine/Routine.h"

namespace engine {

class Behaviour;
class Time;

class RoutineScheduler {
  public:
    explicit RoutineScheduler(const Time& time) : time_(time) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    RoutineId Start(Behaviour& owner, Routine routine);
    void Stop(RoutineId id);
    void StopAll(const Behaviour& owner);
    // Every routine of every behaviour: the engine's teardown.
    void StopEverything();
    // Resumes every routine whose wait is over (those started during this pass wait a frame).
    void ResumeReady();
    std::size_t Count() const { return entries_.size(); }

  private:
    struct Entry {
        RoutineId id;
        Handle<Behaviour> owner;
        Routine::HandleType handle;
        bool running = false;
        bool killed = false;
    };
    bool Ready(Entry& entry);
    void Resume(Entry& entry);
    void Kill(Entry& entry);
    void Sweep();

    const Time& time_;
    // Entries are boxed so that a routine starting another one cannot move its own entry.
    std::vector<std::unique_ptr<Entry>> entries_;
    RoutineId nextId_ = 1;
    int depth_ = 0;  // nesting of Resume calls; entries are swept only at depth 0
};

}  // namespace engine
