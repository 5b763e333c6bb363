#pragma once
// Decoding of untrusted picture bytes (PNG through libpng, JPEG through libjpeg-turbo) into RGBA
// pixels. The header is read first: bytes over the size cap, a picture wider or taller than its
// caps, and one whose pixels do not fit the budget given, are refused before any pixel buffer is
// allocated. Damaged, truncated or foreign bytes, and a JPEG whose data the library would only
// warn about, give an error that says what was wrong; neither library's error handler ever ends
// the process. Any thread without a budget; no state is shared between calls.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "platform/res/PictureBudget.h"
#include "platform/res/Texture.h"

namespace engine {

enum class PictureFormat { Png, Jpeg };

const char* PictureFormatName(PictureFormat format);

struct PictureLimits {
    // The web layer's body cap: no larger answer reaches the game.
    std::size_t maxBytes = 4 * 1024 * 1024;
    std::uint32_t maxWidth = 4096;
    std::uint32_t maxHeight = 4096;
    // Where the decoded pixels' bytes are counted against a total cap; none when null.
    PictureBudget* budget = nullptr;
};

struct DecodedPicture {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    // width * height * 4 bytes (red, green, blue, alpha), rows top down; null on failure.
    std::unique_ptr<std::uint8_t[]> rgba;
    // The pixels' bytes taken from the limits' budget: dropped together with the pixels, it gives
    // them back. Null without a budget.
    std::shared_ptr<const void> budgetShare;
    // Why it failed, naming the format; empty on success.
    std::string error;

    explicit operator bool() const { return error.empty(); }
};

// Decodes bytes that must be of `format`; bytes of another format are an error.
DecodedPicture DecodePicture(std::span<const unsigned char> bytes, PictureFormat format,
                             const PictureLimits& limits = {});

// A texture named `name` over the decoded pixels, or null with the reason in `error`. The pixels'
// bytes stay taken from the limits' budget until the last copy of the texture's pixels goes.
std::shared_ptr<const Texture> DecodeTexture(std::span<const unsigned char> bytes,
                                             PictureFormat format, std::string name,
                                             std::string& error, const PictureLimits& limits = {});

}  // namespace engine
