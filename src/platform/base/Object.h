#pragma once
// Everything the game can point at (scene objects and components) is an Object with an id in the
// process-wide object table. Handles keep ids, never pointers, so a destroyed target reads null.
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
    static Object* Resolve(ObjectId id);

  private:
    struct Slot {
        Object* object = nullptr;
        std::uint32_t generation = 1;
    };
    static std::vector<Slot>& Slots();
    static std::vector<std::uint32_t>& FreeSlots();
};

}  // namespace engine
