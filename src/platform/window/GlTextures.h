#pragma once
// The pictures of materials as GL textures (repeating, smoothly filtered), made on first use and
// kept while the picture lives; a plain white one stands for no texture and for a picture that
// cannot be read. Needs the window's GL context current.
#include <map>
#include <memory>

namespace engine {

struct Texture;

class GlTextures {
  public:
    GlTextures();
    ~GlTextures();
    GlTextures(const GlTextures&) = delete;
    GlTextures& operator=(const GlTextures&) = delete;

    // Null: the white texture.
    unsigned Of(const std::shared_ptr<const Texture>& texture);

  private:
    unsigned white_ = 0;
    // Keyed by the texture object; the shared pointer keeps the key alive.
    std::map<const Texture*, std::pair<std::shared_ptr<const Texture>, unsigned>> made_;
};

}  // namespace engine
