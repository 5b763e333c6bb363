/*
 * Drives coroutines step by step: Resume runs one to its next wait, Anchor turns that wait into a
 * deadline, and ResumeReady later asks Ready whether it has passed. Ending has two stages. Kill
 * marks the entry and frees its frame unless it is running, and Sweep later drops the entry from
 * both entries_ and byOwner_. depth_ holds sweeping back while a routine or a pass is on the
 * stack, so entries stay valid there.
 */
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

// Runs the routine up to its first wait before returning, so the id may belong to a routine that
// has already ended.
RoutineId RoutineScheduler::Start(Behaviour& owner, Routine routine) {
    auto entry = std::make_unique<Entry>();
    entry->id = nextId_++;
    entry->owner = &owner;
    entry->ownerKey = &owner;
    entry->handle = routine.Release();
    Entry& started = *entry;
    entries_.push_back(std::move(entry));
    byOwner_[&owner].push_back(&started);
    ++live_;
    RoutineId id = started.id;
    Resume(started);
    Sweep(false);
    return id;
}

void RoutineScheduler::Stop(RoutineId id) {
    // Ids only grow and sweeping keeps the order, so a binary search finds the entry. An unknown
    // or swept id does nothing.
    auto found =
        std::lower_bound(entries_.begin(), entries_.end(), id,
                         [](const auto& entry, RoutineId wanted) { return entry->id < wanted; });
    if (found != entries_.end() && (*found)->id == id)
        Kill(**found);
    Sweep(false);
}

void RoutineScheduler::StopAll(const Behaviour& owner) {
    if (auto filed = byOwner_.find(&owner); filed != byOwner_.end()) {
        for (Entry* entry : filed->second)
            Kill(*entry);
    }
    Sweep(false);
}

void RoutineScheduler::StopEverything() {
    // By index: a routine's frame, destroyed, may start another.
    for (std::size_t i = 0; i < entries_.size(); ++i)
        Kill(*entries_[i]);
    Sweep(true);
}

void RoutineScheduler::ResumeReady() {
    // Keeps nested Start and Stop calls from sweeping entries_, which would shift the indexes of
    // this loop.
    ++depth_;
    std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry& entry = *entries_[i];
        if (!entry.killed && !entry.running && Ready(entry))
            Resume(entry);
    }
    --depth_;
    Sweep(true);
}

bool RoutineScheduler::Ready(Entry& entry) {
    RoutineWait& wait = entry.handle.promise().wait;
    switch (wait.kind) {
        case RoutineWait::Kind::None:
            return true;
        case RoutineWait::Kind::GameSeconds:
            // With a deadline of 2.5, a clock that summed to 2.4999999999 still counts as reached
            // and does not cost another frame.
            return time_.time() + kTimeEpsilon >= wait.until;
        case RoutineWait::Kind::RealSeconds:
            return time_.realtimeSinceStartup() + kTimeEpsilon >= wait.until;
        case RoutineWait::Kind::NextFrame:
            // Strictly later: a wait anchored in frame 10 is over in frame 11, not on a second
            // pass in frame 10.
            return time_.frameCount() > wait.afterFrame;
        case RoutineWait::Kind::Until:
            try {
                return wait.ready();
            } catch (...) {
                if (Behaviour* owner = entry.owner.Get()) {
                    ReportCallbackError(*owner, "routine", std::current_exception());
                }
                // A condition that throws ends its routine; otherwise it would be asked, and
                // reported, again on the next pass.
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
    // Must be cleared before the Kill below, which leaves the frame of a running entry alone.
    entry.running = false;
    auto& promise = entry.handle.promise();
    // Either the routine was stopped during its own step or it ran to its end. An escaped
    // exception, kept in the promise, ends it too.
    bool ended = entry.killed || entry.handle.done();
    if (promise.error) {
        if (Behaviour* owner = entry.owner.Get()) {
            ReportCallbackError(*owner, "routine", promise.error);
        }
        promise.error = nullptr;
        ended = true;
    }
    if (ended) {
        Kill(entry);
    } else {
        Anchor(promise.wait);
    }
}

void RoutineScheduler::Anchor(RoutineWait& wait) const {
    switch (wait.kind) {
        case RoutineWait::Kind::GameSeconds:
            wait.until = time_.time() + wait.seconds;
            break;
        case RoutineWait::Kind::RealSeconds:
            wait.until = time_.realtimeSinceStartup() + wait.seconds;
            break;
        case RoutineWait::Kind::NextFrame:
            wait.afterFrame = time_.frameCount();
            break;
        case RoutineWait::Kind::None:
        case RoutineWait::Kind::Until:
            break;
    }
}

void RoutineScheduler::Kill(Entry& entry) {
    // A routine stopped during its own step comes here twice, and live_ must drop once.
    if (!entry.killed) {
        entry.killed = true;
        --live_;
    }
    // A routine that switches its own object off is still on the stack: it is destroyed once it
    // has suspended, by the Resume call that is running it.
    if (entry.running || !entry.handle)
        return;
    entry.handle.destroy();
    entry.handle = {};
}

void RoutineScheduler::Sweep(bool always) {
    const std::size_t ended = entries_.size() - live_;
    // Without `always`, sweeping waits until more than half have ended: of 10 entries, 5 ended are
    // left and 6 are swept. This spreads the cost of the full walk over many stops.
    if (depth_ > 0 || ended == 0 || (!always && ended * 2 <= entries_.size()))
        return;
    // A routine killed while it runs keeps its frame until it has suspended.
    auto gone = [](const Entry& entry) { return entry.killed && !entry.handle; };
    // byOwner_ holds plain pointers into entries_, so they are taken out before the entries are
    // freed.
    for (auto& entry : entries_) {
        if (!entry->filed || !gone(*entry))
            continue;
        // Unfiles every gone entry of this owner at once, so that each list is read once.
        auto filed = byOwner_.find(entry->ownerKey);
        std::erase_if(filed->second, [&](Entry* e) {
            if (!gone(*e))
                return false;
            e->filed = false;
            return true;
        });
        if (filed->second.empty())
            byOwner_.erase(filed);
    }
    std::erase_if(entries_, [&](const auto& entry) { return gone(*entry); });
}

}  // namespace engine
