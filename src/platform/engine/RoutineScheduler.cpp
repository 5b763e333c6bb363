#include "platform/engine/RoutineScheduler.h"

#include <algorithm>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Lifecycle.h"
#include "platform/engine/Time.h"

namespace engine {

namespace {
// Waits compare against accumulated frame times; this absorbs their rounding.
constexpr double kTimeEpsilon = 1e-9;
}  // namespace

RoutineScheduler::~RoutineScheduler() {
    for (auto& entry : entries_) {
        if (entry->handle)
            entry->handle.destroy();
    }
}

RoutineId RoutineScheduler::Start(Behaviour& owner, Routine routine) {
    auto entry = std::make_unique<Entry>();
    entry->id = nextId_++;
    entry->owner = &owner;
    entry->handle = routine.Release();
    Entry& started = *entry;
    entries_.push_back(std::move(entry));
    RoutineId id = started.id;
    Resume(started);
    Sweep();
    return id;
}

void RoutineScheduler::Stop(RoutineId id) {
    for (auto& entry : entries_) {
        if (entry->id == id)
            Kill(*entry);
    }
    Sweep();
}

void RoutineScheduler::StopAll(const Behaviour& owner) {
    for (auto& entry : entries_) {
        if (entry->owner.Get() == &owner)
            Kill(*entry);
    }
    Sweep();
}

void RoutineScheduler::StopEverything() {
    // By index: a routine's frame, destroyed, may start another.
    for (std::size_t i = 0; i < entries_.size(); ++i)
        Kill(*entries_[i]);
    Sweep();
}

void RoutineScheduler::ResumeReady() {
    ++depth_;
    std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry& entry = *entries_[i];
        if (!entry.killed && !entry.running && Ready(entry))
            Resume(entry);
    }
    --depth_;
    Sweep();
}

bool RoutineScheduler::Ready(Entry& entry) {
    RoutineWait& wait = entry.handle.promise().wait;
    switch (wait.kind) {
        case RoutineWait::Kind::None:
            return true;
        case RoutineWait::Kind::GameSeconds:
            return time_.time() + kTimeEpsilon >= wait.until;
        case RoutineWait::Kind::RealSeconds:
            return time_.realtimeSinceStartup() + kTimeEpsilon >= wait.until;
        case RoutineWait::Kind::NextFrame:
            return time_.frameCount() > wait.afterFrame;
        case RoutineWait::Kind::Until:
            try {
                return wait.ready();
            } catch (...) {
                if (Behaviour* owner = entry.owner.Get()) {
                    ReportCallbackError(*owner, "routine", std::current_exception());
                }
                Kill(entry);
                return false;
            }
    }
    return false;
}

void RoutineScheduler::Resume(Entry& entry) {
    if (!entry.owner) {
        Kill(entry);
        return;
    }
    entry.running = true;
    ++depth_;
    entry.handle.resume();
    --depth_;
    entry.running = false;
    auto& promise = entry.handle.promise();
    if (promise.error) {
        if (Behaviour* owner = entry.owner.Get()) {
            ReportCallbackError(*owner, "routine", promise.error);
        }
        promise.error = nullptr;
        entry.killed = true;
    }
    if (entry.handle.done())
        entry.killed = true;
    if (entry.killed)
        Kill(entry);
}

void RoutineScheduler::Kill(Entry& entry) {
    entry.killed = true;
    // A routine that switches its own object off is still on the stack: it is destroyed once it
    // has suspended, by the Resume call that is running it.
    if (entry.running || !entry.handle)
        return;
    entry.handle.destroy();
    entry.handle = {};
}

void RoutineScheduler::Sweep() {
    if (depth_ > 0)
        return;
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                  [](const auto& e) { return e->killed && !e->handle; }),
                   entries_.end());
}

}  // namespace engine
