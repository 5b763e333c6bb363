#pragma once
// A sprite: the whole of a texture, pivot at its centre, as UI images show it. By name from scene
// data it is assets/sprites/<name>.png; at run time one can be made over any texture.
#include <memory>
#include <string>

#include "platform/base/AssetTraits.h"
#include "platform/res/Texture.h"

namespace engine {

struct Sprite {
    std::string name;
    std::shared_ptr<const Texture> texture;  // never null

    static std::shared_ptr<const Sprite> Create(std::shared_ptr<const Texture> texture);
    int width() const { return texture->width; }
    int height() const { return texture->height; }
};

template <>
struct AssetTraits<Sprite> {
    static constexpr const char* kind = "sprite";
    static std::shared_ptr<const Sprite> Find(const Assets& assets, const std::string& name);
};

}  // namespace engine
