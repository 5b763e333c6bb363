#pragma once
// A picture: assets/textures/<name>.png by name from scene data, or made at run time from
// downloaded bytes. Headless, an asset's size is known from its file's header, never decoded; a
// downloaded picture is decoded (PictureDecoder.h) and keeps its pixels.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/base/AssetTraits.h"

namespace engine {

struct Texture {
    std::string name;
    int width = 0;
    int height = 0;
    // Red, green, blue, alpha, rows top down; only for decoded pictures.
    std::shared_ptr<const std::uint8_t[]> rgba;
    // The PNG file an asset was read from, decoded when it is drawn; empty for the others.
    std::string file;
};

// The PNG picture `folder`/<name>.png of the assets: null when there is none, and also (with an
// error in the log naming the file) when it is not a PNG picture of a sensible size. A picture
// found is kept by the assets and not read again.
std::shared_ptr<const Texture> LoadPicture(const Assets& assets, const std::string& folder,
                                           const std::string& name);

template <>
struct AssetTraits<Texture> {
    static constexpr const char* kind = "texture";
    static std::shared_ptr<const Texture> Find(const Assets& assets, const std::string& name);
};

}  // namespace engine
