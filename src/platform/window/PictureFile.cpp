/*
 * Hands out the pixels a texture already holds, or else decodes its PNG file, logging a failure
 * and returning null. Decoded pixels are not stored back in the texture, so each call for an asset
 * reads the file again; callers that draw repeatedly should cache what they make.
 */
#include "platform/window/PictureFile.h"

#include <filesystem>
#include <span>

#include "platform/base/Log.h"
#include "platform/res/Assets.h"
#include "platform/res/PictureDecoder.h"
#include "platform/res/Texture.h"

namespace engine {

namespace {
// As large as any picture asset may be (see Texture.cpp).
constexpr PictureLimits kAssetLimits{64 * 1024 * 1024, 16384, 16384};
}  // namespace

std::shared_ptr<const std::uint8_t[]> PixelsOf(const Texture& texture) {
    if (texture.rgba)
        return texture.rgba;
    const std::string& path = texture.file;
    if (path.empty() || !std::filesystem::is_regular_file(path)) {
        log().Error("picture \"" + texture.name + "\" has no file to draw it from");
        return nullptr;
    }
    const auto bytes = ReadFile(path).value_or("");
    DecodedPicture picture =
        DecodePicture(std::span(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()),
                      PictureFormat::Png, kAssetLimits);
    // Callers step through the pixels by the texture's own width and height, so a file that has
    // since shrunk would be read past its end.
    if (!picture || static_cast<int>(picture.width) != texture.width ||
        static_cast<int>(picture.height) != texture.height) {
        log().Error(path + ": cannot be drawn: " +
                    (picture ? "its size changed since it was loaded" : picture.error));
        return nullptr;
    }
    return std::shared_ptr<const std::uint8_t[]>(std::move(picture.rgba));
}

}  // namespace engine
