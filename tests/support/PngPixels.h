#pragma once
// Reads a PNG file's pixels for checks of drawn pictures.
#include <png.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace testing_support {

struct PngPixels {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;

    // Empty (width 0) when the file is not a readable PNG.
    static PngPixels Read(const std::string& path) {
        PngPixels pixels;
        png_image image{};
        image.version = PNG_IMAGE_VERSION;
        if (!png_image_begin_read_from_file(&image, path.c_str()))
            return pixels;
        image.format = PNG_FORMAT_RGBA;
        pixels.rgba.resize(PNG_IMAGE_SIZE(image));
        if (!png_image_finish_read(&image, nullptr, pixels.rgba.data(), 0, nullptr)) {
            png_image_free(&image);
            pixels.rgba.clear();
            return pixels;
        }
        pixels.width = static_cast<int>(image.width);
        pixels.height = static_cast<int>(image.height);
        return pixels;
    }
    std::array<int, 3> At(int x, int y) const {
        const std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
        return {p[0], p[1], p[2]};
    }
};

}  // namespace testing_support
