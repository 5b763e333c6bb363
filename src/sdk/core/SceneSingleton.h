#pragma once
// The lookup behind the SDK's instance accessors: the engine's registered component while it
// lives, otherwise the first active one in that engine's loaded scenes, which is then registered
// (engine::InstanceSlot), handed to `onFound` and its node marked to survive scene loads. Null
// when the scenes hold none.
#include <type_traits>

#include "platform/engine/Engine.h"
#include "platform/engine/InstanceSlot.h"

template <class T>
T* FindSceneSingleton(engine::Engine& engine,
                      std::type_identity_t<void (*)(T&)> onFound = nullptr) {
    engine::Handle<T>& registered = engine::InstanceSlot<T>::Of(engine);
    if (T* live = registered.Get())
        return live;
    T* found = engine::FindObjectOfType<T>(engine);
    if (found) {
        registered = found;
        if (onFound)
            onFound(*found);
        engine::DontDestroyOnLoad(found->gameObject());
    }
    return found;
}
