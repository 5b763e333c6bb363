#pragma once
// The live one of a kind of component in an engine's scenes (a kit's controller, a scene's
// manager): a handle kept in that engine's state, so that two engines never share it.
#include "platform/base/Handle.h"
#include "platform/engine/Engine.h"

namespace engine {

template <class T>
struct InstanceSlot {
    Handle<T> held;

    static Handle<T>& Of(Engine& engine) { return engine.State<InstanceSlot<T>>().held; }
    // The held one, or else the first found in the engine's scenes (kept from then on).
    static T* Find(Engine& engine) {
        Handle<T>& slot = Of(engine);
        if (T* held = slot.Get())
            return held;
        slot = FindObjectOfType<T>(engine);
        return slot.Get();
    }
    // For the Awake of a T: the first awake stays the one.
    static void Claim(T& component) {
        Handle<T>& slot = Of(component.engine());
        if (!slot)
            slot = &component;
    }
};

}  // namespace engine
