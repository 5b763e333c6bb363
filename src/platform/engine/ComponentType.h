#pragma once
// What the engine knows of a component class: its name, which lifecycle steps it overrides
// (only those are ever called), how to make one, and its scene-settable fields.
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>

#include "platform/base/Handle.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldTable.h"

namespace engine {

enum StepBits : std::uint32_t {
    kStepStart = 1u << 0,
    kStepFixedUpdate = 1u << 1,
    kStepUpdate = 1u << 2,
    // Any of OnTriggerEnter, OnTriggerStay, OnTriggerExit and OnCollisionEnter.
    kStepContacts = 1u << 3,
};

struct ComponentType {
    std::string name;
    std::uint32_t steps = 0;
    std::unique_ptr<Component> (*create)() = nullptr;
    FieldTable fields;
    // The address `fields` reads into: the class's own, which need not be the address of its
    // Component base when the class has more than one base.
    void* (*fieldOwner)(Component&) = nullptr;
    bool isBehaviour = false;

    bool Overrides(StepBits step) const { return (steps & step) != 0; }

    template <class T>
    static ComponentType& Of();
};

namespace detail {
// A member function pointer to a step that T inherits unchanged has Behaviour's class type.
template <class T>
constexpr std::uint32_t OverriddenSteps() {
    std::uint32_t steps = 0;
    if constexpr (std::is_base_of_v<Behaviour, T>) {
        if constexpr (!std::is_same_v<decltype(&T::Start), decltype(&Behaviour::Start)>)
            steps |= kStepStart;
        if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), decltype(&Behaviour::FixedUpdate)>)
            steps |= kStepFixedUpdate;
        if constexpr (!std::is_same_v<decltype(&T::Update), decltype(&Behaviour::Update)>)
            steps |= kStepUpdate;
        if constexpr (
            !std::is_same_v<decltype(&T::OnTriggerEnter), decltype(&Behaviour::OnTriggerEnter)> ||
            !std::is_same_v<decltype(&T::OnTriggerStay), decltype(&Behaviour::OnTriggerStay)> ||
            !std::is_same_v<decltype(&T::OnTriggerExit), decltype(&Behaviour::OnTriggerExit)> ||
            !std::is_same_v<decltype(&T::OnCollisionEnter), decltype(&Behaviour::OnCollisionEnter)>)
            steps |= kStepContacts;
    }
    return steps;
}
}  // namespace detail

template <class T>
ComponentType& ComponentType::Of() {
    static_assert(std::is_base_of_v<Component, T>);
    static ComponentType type = [] {
        ComponentType t;
        t.name = TypeNameOf(typeid(T));
        t.steps = detail::OverriddenSteps<T>();
        t.isBehaviour = std::is_base_of_v<Behaviour, T>;
        t.fieldOwner = [](Component& component) -> void* { return static_cast<T*>(&component); };
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
            t.create = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
        }
        return t;
    }();
    return type;
}

}  // namespace engine
