// The picture decoder on any bytes, as a PNG and as a JPEG: a picture within the caps or an
// error, never a crash, a hang or an allocation beyond the caps.
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/res/PictureDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const unsigned char> bytes(data, size);
    for (engine::PictureFormat format : {engine::PictureFormat::Png, engine::PictureFormat::Jpeg}) {
        const engine::DecodedPicture picture = engine::DecodePicture(bytes, format);
        if (picture && (!picture.rgba || picture.width == 0 || picture.height == 0))
            __builtin_trap();
    }
    return 0;
}
