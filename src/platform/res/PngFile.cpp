/*
 * Fills in libpng's simplified image description and has the library write the file, after
 * checking that the buffer matches the sides.
 */
#include "platform/res/PngFile.h"

#include <png.h>

namespace engine {

bool WritePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba,
              std::string& error) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    // libpng gets only a pointer, so a short buffer would be read past its end; 2 x 3 pixels need
    // 24 bytes.
    if (rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
        error = "the pixels do not fill the picture";
        return false;
    }
    if (!png_image_write_to_file(&image, path.c_str(), 0, rgba.data(), 0, nullptr)) {
        error = image.message[0] ? image.message : "cannot be written";
        png_image_free(&image);
        return false;
    }
    return true;
}

}  // namespace engine
