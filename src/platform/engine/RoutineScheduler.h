#pragma once
// Runs the routines of behaviours. A routine belongs to its behaviour: it is destroyed when the
// behaviour's object is switched off or destroyed, also when that happens inside the routine.
// Stopping one routine or all of a behaviour's costs no more as routines grow in number: ended
// entries are swept once they are half the list, and after each routine step.
#include <memory>
#include <unordered_map>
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
    // Routines that have not ended.
    std::size_t Count() const { return live_; }

  private:
    struct Entry {
        RoutineId id;
        Handle<Behaviour> owner;
        const Behaviour* ownerKey;  // where it is filed in byOwner_, even once the owner is gone
        Routine::HandleType handle;
        bool running = false;
        bool killed = false;
        bool filed = true;  // still in its owner's list of byOwner_
    };
    bool Ready(Entry& entry);
    void Resume(Entry& entry);
    // The routine has just suspended: its wait starts now, on this engine's clock.
    void Anchor(RoutineWait& wait) const;
    void Kill(Entry& entry);
    void Sweep(bool always);

    const Time& time_;
    // In id order. Entries are boxed so that a routine starting another one cannot move its own.
    std::vector<std::unique_ptr<Entry>> entries_;
    // Each behaviour's entries still in entries_, so that stopping its routines reads only them.
    std::unordered_map<const Behaviour*, std::vector<Entry*>> byOwner_;
    std::size_t live_ = 0;
    RoutineId nextId_ = 1;
    int depth_ = 0;  // nesting of Resume calls; entries are swept only at depth 0
};

}  // namespace engine
