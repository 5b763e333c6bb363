#include "platform/base/Object.h"

namespace engine {

Object::Object() : id_(ObjectTable::Register(this)) {}

Object::~Object() {
    ObjectTable::Unregister(id_);
}

std::vector<ObjectTable::Slot>& ObjectTable::Slots() {
    // Slot 0 stays empty so that the zero id is null.
    static std::vector<Slot> slots(1);
    return slots;
}

std::vector<std::uint32_t>& ObjectTable::FreeSlots() {
    static std::vector<std::uint32_t> free;
    return free;
}

ObjectId ObjectTable::Register(Object* object) {
    auto& slots = Slots();
    auto& free = FreeSlots();
    std::uint32_t index;
    if (!free.empty()) {
        index = free.back();
        free.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots.size());
        slots.push_back({});
    }
    slots[index].object = object;
    return {index, slots[index].generation};
}

void ObjectTable::Unregister(ObjectId id) {
    auto& slots = Slots();
    if (id.index == 0 || id.index >= slots.size())
        return;
    Slot& slot = slots[id.index];
    if (slot.generation != id.generation)
        return;
    slot.object = nullptr;
    // A slot whose generation would wrap is retired instead of reused.
    if (++slot.generation != 0)
        FreeSlots().push_back(id.index);
}

Object* ObjectTable::Resolve(ObjectId id) {
    auto& slots = Slots();
    if (id.index == 0 || id.index >= slots.size())
        return nullptr;
    const Slot& slot = slots[id.index];
    return slot.generation == id.generation ? slot.object : nullptr;
}

}  // namespace engine
