#pragma once
// The lookup behind the SDK's instance accessors: the cached component while it lives, otherwise
// the first active one in the loaded scenes, which is then cached, handed to `onFound` and its
// node marked to survive scene loads. Null when no engine runs or the scenes hold none.
#include <type_traits>

#include "platform/base/Handle.h"
#include "platform/engine/Engine.h"

template <class T>
T* FindSceneSingleton(engine::Handle<T>& cache,
                      std::type_identity_t<void (*)(T&)> onFound = nullptr) {
    if (T* cached = cache.Get())
        return cached;
    if (!engine::Engine::CurrentOrNull())
        return nullptr;
    T* found = engine::FindObjectOfType<T>();
    if (found) {
        cache = found;
        if (onFound)
            onFound(*found);
        engine::DontDestroyOnLoad(found->gameObject());
    }
    return found;
}
