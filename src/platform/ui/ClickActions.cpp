/*
 * Keeps the process-wide table of click actions, which Register fills and Find searches. Whether
 * an argument is taken is part of the key, so two overloads of one method name can stand side by
 * side.
 */
#include "platform/ui/ClickActions.h"

#include <map>
#include <tuple>
#include <utility>

namespace engine {

namespace {
// By type name, method name and whether the method takes an argument.
using Key = std::tuple<std::string, std::string, bool>;
// Built on first use, so registration does not depend on the order of static initialization.
std::map<Key, ClickActions::Action>& Registry() {
    static std::map<Key, ClickActions::Action> registry;
    return registry;
}
}  // namespace

void ClickActions::Register(const std::string& typeName, const std::string& method, Action action) {
    const bool withArgument = action.argument != 0;
    // Registering the same key again replaces the action in its map node, so pointers already
    // returned by Find stay valid.
    Registry().insert_or_assign({typeName, method, withArgument}, std::move(action));
}

const ClickActions::Action* ClickActions::Find(const std::string& typeName,
                                               const std::string& method, bool withArgument) {
    auto found = Registry().find({typeName, method, withArgument});
    return found == Registry().end() ? nullptr : &found->second;
}

}  // namespace engine
