#pragma once
// The behaviours that override one per-frame step, in the order they started. Removal leaves a
// hole that passes skip; holes are closed, keeping the order, after a pass or once they are half
// the list, so that removing every behaviour one by one costs linear time.
#include <vector>

#include "platform/engine/Behaviour.h"

namespace engine {

class TickList {
  public:
    explicit TickList(int slot) : slot_(slot) {}

    void Add(Behaviour& behaviour);
    void Remove(Behaviour& behaviour);
    bool Contains(const Behaviour& behaviour) const { return behaviour.tickSlots_[slot_] >= 0; }
    std::size_t Size() const { return items_.size() - holes_; }

    // Calls `step` on every behaviour in the list when the pass began and still in it.
    template <class F>
    void ForEach(F&& step) {
        ++passes_;
        const std::size_t count = items_.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (Behaviour* behaviour = items_[i])
                step(*behaviour);
        }
        if (--passes_ == 0 && holes_ > 0)
            Compact();
    }

  private:
    void Compact();

    int slot_;
    int passes_ = 0;
    std::size_t holes_ = 0;
    std::vector<Behaviour*> items_;
};

}  // namespace engine
