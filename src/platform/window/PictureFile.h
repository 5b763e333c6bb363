#pragma once
// The pixels of a picture, for drawing: a downloaded picture keeps its decoded pixels; a picture
// asset carries only its size and file, which is decoded here, through the platform's safe
// decoder.
#include <cstdint>
#include <memory>

namespace engine {

struct Texture;

// Red, green, blue, alpha, rows top down, texture.width x texture.height; null (with an error in
// the log) when the picture cannot be read.
std::shared_ptr<const std::uint8_t[]> PixelsOf(const Texture& texture);

}  // namespace engine
