/*
 * Makes sprites that share ownership of a texture and take over its name; Find returns null for an
 * unusable picture before Create could throw on it.
 */
#include "platform/res/Sprite.h"

#include <stdexcept>

namespace engine {

std::shared_ptr<const Sprite> Sprite::Create(std::shared_ptr<const Texture> texture) {
    if (!texture)
        throw std::invalid_argument("a sprite needs a texture");
    std::string name = texture->name;
    return std::make_shared<const Sprite>(Sprite{std::move(name), std::move(texture)});
}

std::shared_ptr<const Sprite> AssetTraits<Sprite>::Find(const Assets& assets,
                                                        const std::string& name) {
    auto texture = LoadPicture(assets, "sprites", name);
    return texture ? Sprite::Create(std::move(texture)) : nullptr;
}

}  // namespace engine
