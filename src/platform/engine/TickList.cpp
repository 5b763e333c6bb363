/*
 * Adds and removes behaviours without searching, since each one stores its own index in the list.
 */
#include "platform/engine/TickList.h"

namespace engine {

void TickList::Add(Behaviour& behaviour) {
    if (behaviour.tickSlots_[slot_] >= 0)
        return;
    behaviour.tickSlots_[slot_] = static_cast<int>(items_.size());
    items_.push_back(&behaviour);
}

void TickList::Remove(Behaviour& behaviour) {
    int& slot = behaviour.tickSlots_[slot_];
    if (slot < 0)
        return;
    items_[static_cast<std::size_t>(slot)] = nullptr;
    slot = -1;
    ++holes_;
    // Compacting during a pass would shift entries under ForEach's index. Of 4 entries, the third
    // removal compacts, as 6 > 4.
    if (passes_ == 0 && holes_ * 2 > items_.size())
        Compact();
}

void TickList::Compact() {
    std::size_t kept = 0;
    for (Behaviour* behaviour : items_) {
        if (!behaviour)
            continue;
        behaviour->tickSlots_[slot_] = static_cast<int>(kept);
        items_[kept++] = behaviour;
    }
    items_.resize(kept);
    holes_ = 0;
}

}  // namespace engine
