#include "platform/engine/ObjectPath.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"

namespace engine {

namespace {

// `candidates` hold GameObject pointers of any kind (the roots, or an object's children).
template <class Candidates>
GameObject* Walk(const Candidates& candidates, std::string_view path, Inactive inactive) {
    const auto slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    if (name.empty())
        return nullptr;
    for (const auto& candidate : candidates) {
        GameObject& object = *candidate;
        // Under an active parent, an object active itself is active in the hierarchy.
        if (object.name() != name || (inactive == Inactive::Excluded && !object.activeSelf()))
            continue;
        if (slash == std::string_view::npos)
            return &object;
        if (GameObject* found = Walk(object.children(), path.substr(slash + 1), inactive))
            return found;
    }
    return nullptr;
}

}  // namespace

GameObject* FindObject(const SceneManager& scenes, std::string_view path, Inactive inactive) {
    return Walk(scenes.Roots(), path, inactive);
}

GameObject* FindBelow(const GameObject& parent, std::string_view path, Inactive inactive) {
    if (inactive == Inactive::Excluded && !parent.activeInHierarchy())
        return nullptr;
    return Walk(parent.children(), path, inactive);
}

}  // namespace engine
