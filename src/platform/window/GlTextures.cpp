/*
 * Turns each material picture into a GL texture the first time it is asked for and answers from a
 * map after that. The map shares ownership of the picture, so its address cannot be reused for
 * another one while the entry stands.
 */
#include "platform/window/GlTextures.h"

#include <epoxy/gl.h>

#include <cstdint>

#include "platform/res/Texture.h"
#include "platform/window/PictureFile.h"

namespace engine {

namespace {

GLuint Make(int width, int height, const std::uint8_t* rgba) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    // The minifying filter reads mipmaps; without them the texture would be incomplete and could
    // not be sampled properly.
    glGenerateMipmap(GL_TEXTURE_2D);
    return id;
}

}  // namespace

GlTextures::GlTextures() {
    const std::uint8_t white[4] = {255, 255, 255, 255};
    white_ = Make(1, 1, white);
}

GlTextures::~GlTextures() {
    for (auto& [key, made] : made_) {
        // Entries for unreadable pictures hold the shared white id, which is deleted once, after
        // the loop.
        if (made.second != white_)
            glDeleteTextures(1, &made.second);
    }
    glDeleteTextures(1, &white_);
}

unsigned GlTextures::Of(const std::shared_ptr<const Texture>& texture) {
    if (!texture)
        return white_;
    auto at = made_.find(texture.get());
    if (at != made_.end())
        return at->second.second;
    // A failed read is stored too, as the white id, so the file is not tried again on each call.
    // Making a texture leaves it bound to the active unit.
    const auto pixels = PixelsOf(*texture);
    const GLuint id = pixels ? Make(texture->width, texture->height, pixels.get()) : white_;
    made_.emplace(texture.get(), std::make_pair(texture, id));
    return id;
}

}  // namespace engine
