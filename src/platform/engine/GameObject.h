#pragma once
// A scene object: name, tag, own active flag, a Transform and components. It owns its components
// and its children; its scene owns it when it is a root. Raw pointers returned here are for
// immediate use only; keep a Handle for anything held across frames.
#include <memory>
#include <string>
#include <vector>

#include "platform/base/Handle.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentType.h"

namespace engine {

class Engine;
class Scene;
class Transform;

class GameObject : public Object {
  public:
    // A new object that belongs to no scene yet: nothing runs on it until a scene adopts it.
    static std::unique_ptr<GameObject> CreateDetached(std::string name);
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(const std::string& tag) const { return tag_ == tag; }

    bool activeSelf() const { return activeSelf_; }
    // True from the moment its destroy steps begin: the object is leaving with all below it.
    bool isBeingDestroyed() const { return beingDestroyed_; }
    // Active itself, with every parent active, in a loaded scene.
    bool activeInHierarchy() const;
    // Switching on runs the creation and enable steps of what becomes active, inside this call.
    void SetActive(bool value);

    Transform& transform() const { return *transform_; }
    Scene* scene() const;
    // The engine of its scene; null while it belongs to none.
    Engine* engine() const { return engine_; }
    // "Root/Child/Name".
    std::string Path() const;

    template <class T>
    T* AddComponent();
    Component* AddComponent(const ComponentType& type);
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // Hierarchy, in child order. Transform offers the same with engine-style names.
    GameObject* parent() const { return parent_; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    // Child by name, or by a "a/b/c" path below this object, inactive objects included (see
    // ObjectPath.h).
    GameObject* FindChild(const std::string& path) const;

  private:
    // The links of the tree (parent, children, scene, active flag) are the Hierarchy's alone; the
    // lifecycle removes the components it has retired.
    friend class Hierarchy;
    friend class Lifecycle;
    explicit GameObject(std::string name);
    Component* Attach(std::unique_ptr<Component> component, const ComponentType& type);
    void RemoveComponent(Component& component);

    // What every frame reads (the way up, the pose, the active flags) comes first, so that
    // walking up a hierarchy touches one cache line per object.
    GameObject* parent_ = nullptr;
    Transform* transform_ = nullptr;
    Scene* scene_ = nullptr;  // set on roots only
    // The engine of its root's scene, kept by the Hierarchy on every object below the root, so
    // that a component reaches its engine without walking up to the root.
    Engine* engine_ = nullptr;
    bool activeSelf_ = true;
    bool beingDestroyed_ = false;
    std::size_t rootIndex_ = 0;  // where a root sits in its scene's list
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::string name_;
    std::string tag_ = "Untagged";
};

template <class T>
T* GameObject::AddComponent() {
    return static_cast<T*>(Attach(std::make_unique<T>(), ComponentType::Of<T>()));
}

template <class T>
T* GameObject::GetComponent() const {
    for (auto& component : components_) {
        if (auto* match = dynamic_cast<T*>(component.get()))
            return match;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> matches;
    for (auto& component : components_) {
        if (auto* match = dynamic_cast<T*>(component.get()))
            matches.push_back(match);
    }
    return matches;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy())
        return nullptr;
    if (T* own = GetComponent<T>())
        return own;
    for (auto& child : children_) {
        if (T* found = child->GetComponentInChildren<T>(includeInactive))
            return found;
    }
    return nullptr;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* object = this; object; object = object->parent_) {
        if (T* found = object->GetComponent<T>())
            return found;
    }
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return gameObject().GetComponent<T>();
}

}  // namespace engine
