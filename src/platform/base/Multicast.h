#pragma once
// A notification with any number of listeners, added and removed by the id that Add returns.
// Raising calls the listeners in the order they were added; raising with none does nothing.
// Everything runs on the main thread, so a plain list is all the safety adding and removing need;
// a listener may add or remove listeners while it is being called (the raise works on a copy and
// skips those removed meanwhile). A listener bound to a component is skipped once that component
// is destroyed, so a forgotten Remove cannot reach a dead object.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "platform/base/Handle.h"

namespace engine {

template <class... Args>
class Multicast {
  public:
    using Listener = std::function<void(Args...)>;
    using Id = std::uint64_t;

    Id Add(Listener listener) {
        listeners_.push_back({nextId_, std::move(listener)});
        return nextId_++;
    }
    template <class T>
    Id Add(T& target, void (T::*method)(Args...)) {
        Handle<T> bound(&target);
        return Add([bound, method](Args... args) {
            if (T* live = bound.Get())
                (live->*method)(args...);
        });
    }
    // An id that is not (or no longer) listening is ignored.
    void Remove(Id id) {
        std::erase_if(listeners_, [id](const Entry& entry) { return entry.id == id; });
    }
    bool HasListeners() const { return !listeners_.empty(); }

    void Raise(Args... args) const {
        const std::vector<Entry> listeners = listeners_;
        for (const Entry& entry : listeners) {
            if (Listening(entry.id))
                entry.listener(args...);
        }
    }

  private:
    struct Entry {
        Id id;
        Listener listener;
    };
    bool Listening(Id id) const {
        return std::any_of(listeners_.begin(), listeners_.end(),
                           [id](const Entry& entry) { return entry.id == id; });
    }

    std::vector<Entry> listeners_;
    Id nextId_ = 1;
};

}  // namespace engine
