#pragma once
// The component classes that scene data may name. Registration happens once at start-up (the
// platform's components, then the game's); registering again changes nothing.
#include <map>
#include <string>

#include "platform/engine/ComponentType.h"

namespace engine {

class ComponentRegistry {
  public:
    // Defined in Fields.h, which the registering code includes.
    template <class T>
    void Register();
    const ComponentType* Find(const std::string& name) const;

  private:
    void Add(ComponentType& type);
    std::map<std::string, ComponentType*> types_;
};

// The process's registry.
ComponentRegistry& components();

}  // namespace engine
