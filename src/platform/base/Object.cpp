#include "platform/base/Object.h"

namespace engine {

Object::Object() : id_(ObjectTable::Register(this)) {}

Object::~Object() {
    ObjectTable::Unregister(id_);
}

ObjectId ObjectTable::Register(Object* object) {
    if (slots_.empty())
        slots_.push_back({});
    std::uint32_t index;
    if (!freeSlots_.empty()) {
        index = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.push_back({});
    }
    slots_[index].object = object;
    return {index, slots_[index].generation};
}

void ObjectTable::Unregister(ObjectId id) {
    if (id.index == 0 || id.index >= slots_.size())
        return;
    Slot& slot = slots_[id.index];
    if (slot.generation != id.generation)
        return;
    slot.object = nullptr;
    // A slot whose generation would wrap is retired instead of reused.
    if (++slot.generation != 0)
        freeSlots_.push_back(id.index);
}

}  // namespace engine
