#pragma once
// A component belongs to exactly one GameObject for its whole life; the object owns it.
#include <string>

#include "platform/base/Object.h"

namespace engine {

class Engine;
class GameObject;
class Transform;
struct ComponentType;
// Scene-settable fields are listed in a static Describe(Fields<T>&) next to the class.
template <class T>
class Fields;

class Component : public Object {
  public:
    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    // The engine its object joined; throws std::logic_error while the object is in no scene.
    Engine& engine() const;
    const ComponentType& type() const { return *type_; }
    // The class name that scene data and error messages use.
    const std::string& TypeName() const;

    template <class T>
    T* GetComponent() const;

  protected:
    Component() = default;

  private:
    friend class GameObject;
    GameObject* owner_ = nullptr;
    const ComponentType* type_ = nullptr;
};

}  // namespace engine
