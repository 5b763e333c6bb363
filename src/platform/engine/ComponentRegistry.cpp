/*
 * Maps names to component types in one process-wide table of pointers; it does not own the types.
 */
#include "platform/engine/ComponentRegistry.h"

#include <stdexcept>

namespace engine {

void ComponentRegistry::Add(ComponentType& type) {
    auto [it, added] = types_.emplace(type.name, &type);
    // emplace leaves an existing entry alone, so the first type keeps the name when this throws.
    if (!added && it->second != &type) {
        throw std::logic_error("two component classes are named " + type.name);
    }
}

const ComponentType* ComponentRegistry::Find(const std::string& name) const {
    auto it = types_.find(name);
    return it == types_.end() ? nullptr : it->second;
}

ComponentRegistry& components() {
    static ComponentRegistry registry;
    return registry;
}

}  // namespace engine
