#pragma once
// A prefab referred to by name from scene data; Instantiate builds it.
#include <memory>
#include <string>

#include "platform/base/AssetTraits.h"

namespace engine {

struct Prefab {
    std::string name;
};

template <>
struct AssetTraits<Prefab> {
    static constexpr const char* kind = "prefab";
    static std::shared_ptr<const Prefab> Find(const Assets& assets, const std::string& name);
};

}  // namespace engine
