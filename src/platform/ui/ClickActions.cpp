#include "platform/ui/ClickActions.h"

#include <map>
#include <utility>

namespace engine {

namespace {
std::map<std::pair<std::string, std::string>, ClickActions::Action>& Registry() {
    static std::map<std::pair<std::string, std::string>, ClickActions::Action> registry;
    return registry;
}
}  // namespace

void ClickActions::Register(const std::string& typeName, const std::string& method, Action action) {
    Registry().insert_or_assign({typeName, method}, std::move(action));
}

const ClickActions::Action* ClickActions::Find(const std::string& typeName,
                                               const std::string& method) {
    auto found = Registry().find({typeName, method});
    return found == Registry().end() ? nullptr : &found->second;
}

}  // namespace engine
