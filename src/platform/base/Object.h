#pragma once
// Everything the game can point at (scene objects and components) is an Object with an id in the
// process-wide object table. Handles keep ids, never pointers, so a destroyed target reads null.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct ObjectId {
    std::uint32_t index = 0;  // 0 is the null id
    std::uint32_t generation = 0;
    bool operator==(const ObjectId&) const = default;
};

class Object {
  public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    ObjectId Id() const { return id_; }

    // Objects come from a pool of their size (see SizeClassPool), except under AddressSanitizer,
    // which must see every allocation to find a use after free.
    static void* operator new(std::size_t size);
    static void operator delete(void* block, std::size_t size) noexcept;

  protected:
    Object();

  private:
    ObjectId id_;
};

// Slots of live objects. A slot's generation is monotonically advanced when its object goes, so
// an old id can never resolve to a newer object that reuses the slot.
class ObjectTable {
  public:
    static ObjectId Register(Object* object);
    static void Unregister(ObjectId id);
    // Inline: every handle dereference comes through here, many times a frame.
    static Object* Resolve(ObjectId id) {
        if (id.index == 0 || id.index >= slots_.size())
            return nullptr;
        const Slot& slot = slots_[id.index];
        return slot.generation == id.generation ? slot.object : nullptr;
    }

  private:
    struct Slot {
        Object* object = nullptr;
        std::uint32_t generation = 1;
    };
    // Constant-initialised, so any static object may register or go in its constructor or
    // destructor. Slot 0 is reserved at the first registration, so that the zero id is null.
    static constinit inline std::vector<Slot> slots_;
    static constinit inline std::vector<std::uint32_t> freeSlots_;
};

}  // namespace engine
