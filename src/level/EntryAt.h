#pragma once
// Entry `index` of a level's per-mission or per-enemy list: null when the list has none there,
// so a short list in the scene data never reads past its end.
#include <cstddef>
#include <vector>

#include "platform/base/Handle.h"

template <class T>
T* EntryAt(const std::vector<engine::Handle<T>>& list, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= list.size())
        return nullptr;
    return list[static_cast<std::size_t>(index)].Get();
}
