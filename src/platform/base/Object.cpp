/*
 * Gives each object its memory and its identity. Construction claims a table slot and stores the
 * resulting id; destruction clears the slot and advances its generation, so ids held elsewhere
 * stop resolving.
 */
#include "platform/base/Object.h"

#include "platform/base/SizeClassPool.h"

#if defined(__SANITIZE_ADDRESS__)
#define BUSGAME_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define BUSGAME_ADDRESS_SANITIZER 1
#endif
#endif

namespace engine {

#ifndef BUSGAME_ADDRESS_SANITIZER
namespace {
// Never destroyed: objects may still go after every static has been destroyed.
SizeClassPool& Pool() {
    static SizeClassPool* pool = new SizeClassPool;
    return *pool;
}
}  // namespace

void* Object::operator new(std::size_t size) {
    return Pool().Allocate(size);
}

void Object::operator delete(void* block, std::size_t size) noexcept {
    // The virtual destructor makes delete pass the size of the most derived type, the same size
    // that operator new received.
    Pool().Free(block, size);
}
#else
void* Object::operator new(std::size_t size) {
    return ::operator new(size);
}

void Object::operator delete(void* block, std::size_t /*size*/) noexcept {
    ::operator delete(block);
}
#endif

Object::Object() : id_(ObjectTable::Register(this)) {}

Object::~Object() {
    // Runs after the derived destructors, so the id still resolves while they run.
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
    // The first object gets {1, 1}. Once it is gone the slot is at generation 2, so its next user
    // gets {1, 2} and {1, 1} reads null.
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
