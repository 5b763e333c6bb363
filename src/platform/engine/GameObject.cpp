/*
 * Keeps an object's components and answers questions about its place in the tree by walking up the
 * parent links. Both ways of adding a component end in Attach, which links it to the object, tells
 * the engine that the set changed and, for a behaviour on an active object, hands it to the
 * lifecycle. Changes of the active flag go through Hierarchy.
 */
#include "platform/engine/GameObject.h"

#include <algorithm>
#include <stdexcept>

#include "platform/engine/Engine.h"
#include "platform/engine/Hierarchy.h"
#include "platform/engine/ObjectPath.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Transform.h"

namespace engine {

GameObject::GameObject(std::string name) : name_(std::move(name)) {
    // The Transform is attached first, so it sits at index 0. The object has no engine or scene
    // yet, so Attach notifies nobody.
    transform_ = static_cast<Transform*>(
        Attach(std::make_unique<Transform>(), ComponentType::Of<Transform>()));
}

std::unique_ptr<GameObject> GameObject::CreateDetached(std::string name) {
    return std::unique_ptr<GameObject>(new GameObject(std::move(name)));
}

GameObject::~GameObject() {
    // Children first, then components in reverse order of addition; the Transform goes last.
    children_.clear();
    // Popping from the back fixes the order, which clear() would not promise: Transform, A, B are
    // destroyed as B, A, Transform.
    while (!components_.empty())
        components_.pop_back();
}

bool GameObject::activeInHierarchy() const {
    const GameObject* object = this;
    for (; object->parent_; object = object->parent_) {
        if (!object->activeSelf_)
            return false;
    }
    // The loop stops at the root without testing its flag, so that is done here; a detached tree
    // is inactive even with every flag set.
    return object->activeSelf_ && object->scene_ != nullptr;
}

void GameObject::SetActive(bool value) {
    Hierarchy::SetActive(*this, value);
}

Scene* GameObject::scene() const {
    const GameObject* object = this;
    while (object->parent_)
        object = object->parent_;
    return object->scene_;
}

std::string GameObject::Path() const {
    std::string path = name_;
    for (const GameObject* object = parent_; object; object = object->parent_) {
        path = object->name_ + "/" + path;
    }
    return path;
}

Component* GameObject::AddComponent(const ComponentType& type) {
    if (!type.create)
        throw std::logic_error(type.name + " cannot be added by type");
    return Attach(type.create(), type);
}

Component* GameObject::Attach(std::unique_ptr<Component> component, const ComponentType& type) {
    component->owner_ = this;
    component->type_ = &type;
    Component* added = component.get();
    components_.push_back(std::move(component));
    Engine* in = engine();
    // Before the lifecycle call below, so that an Awake run from it already sees the new version.
    if (in)
        in->NoteComponentsChanged();
    // Active means in a scene, so `in` is set.
    if (type.isBehaviour && activeInHierarchy())
        in->lifecycle().Attached(*static_cast<Behaviour*>(added));
    return added;
}

void GameObject::RemoveComponent(Component& component) {
    if (&component == transform_)
        throw std::logic_error("a Transform cannot be removed");
    auto it = std::find_if(components_.begin(), components_.end(),
                           [&](const auto& owned) { return owned.get() == &component; });
    // Erasing frees the component, so `component` must not be used after this.
    if (it != components_.end())
        components_.erase(it);
    if (Engine* in = engine())
        in->NoteComponentsChanged();
}

GameObject* GameObject::FindChild(const std::string& path) const {
    return FindBelow(*this, path, Inactive::Included);
}

}  // namespace engine
