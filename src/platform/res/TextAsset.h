#pragma once
// A packaged text resource, referred to by name from scene data.
#include <memory>
#include <string>

#include "platform/base/AssetTraits.h"

namespace engine {

struct TextAsset {
    std::string name;
    std::string text;
};

template <>
struct AssetTraits<TextAsset> {
    static constexpr const char* kind = "text";
    static std::shared_ptr<const TextAsset> Find(const Assets& assets, const std::string& name);
};

}  // namespace engine
