/*
 * Loads the server's sample pictures, makes plain PNGs, and patches copies so that their headers
 * or data no longer fit the picture. The patching functions take their bytes by value, so the
 * shared icon and interstitial stay unchanged.
 */
#include "support/Pictures.h"

#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace testing_support {

namespace {

// Most significant byte first, as PNG and JPEG store numbers: 1280 in 2 bytes is 05 00.
void PutBigEndian(PictureBytes& bytes, std::size_t at, std::uint32_t value, int width) {
    for (int i = 0; i < width; ++i)
        bytes[at + i] = static_cast<unsigned char>(value >> (8 * (width - 1 - i)));
}

// The position of the first JPEG marker FF `code` after the start marker.
std::size_t JpegMarker(const PictureBytes& jpeg, unsigned char code, std::size_t length) {
    // The bound keeps `length` bytes from the marker on inside the picture, so callers can patch
    // without checking again.
    for (std::size_t i = 2; i + length < jpeg.size(); ++i) {
        if (jpeg[i] == 0xFF && jpeg[i + 1] == code)
            return i;
    }
    throw std::runtime_error("the JPEG has no marker FF " + std::to_string(code));
}

}  // namespace

PictureBytes ServerPicture(const std::string& relative) {
    const auto path = std::filesystem::path(BUSGAME_ASSETS_DIR).parent_path() /
                      "tools/sdk-server/content/CrossPromotion" / relative;
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw std::runtime_error(path.string() + " cannot be read");
    return PictureBytes(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

const PictureBytes& TaxiIcon() {
    // Read once, on first use. If reading throws, the next call tries again.
    static const PictureBytes bytes = ServerPicture("Icons/com.lumo.taxidriver.png");
    return bytes;
}

const PictureBytes& TaxiInterstitial() {
    static const PictureBytes bytes = ServerPicture("Interstitials/com.lumo.taxidriver.jpg");
    return bytes;
}

PictureBytes PlainPng(std::uint32_t width, std::uint32_t height) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = width;
    image.height = height;
    image.format = PNG_FORMAT_RGBA;
    // Widening before the multiplication keeps large sizes from overflowing 32 bits.
    const std::vector<std::uint32_t> pixels(std::size_t{width} * height, 0xFF2080E0u);
    png_alloc_size_t size = 0;
    // With no buffer this call only reports the size needed; the second call writes the bytes.
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, pixels.data(), 0, nullptr))
        throw std::runtime_error(std::string("PlainPng: ") + image.message);
    PictureBytes png(size);
    if (!png_image_write_to_memory(&image, png.data(), &size, 0, pixels.data(), 0, nullptr))
        throw std::runtime_error(std::string("PlainPng: ") + image.message);
    png.resize(size);
    return png;
}

PictureBytes PngDeclaring(PictureBytes png, std::uint32_t width, std::uint32_t height) {
    // Signature (8), then IHDR: length (4), type (4), width, height, 5 more bytes, CRC.
    if (png.size() < 33)
        throw std::runtime_error("too short for a PNG header");
    PutBigEndian(png, 16, width, 4);
    PutBigEndian(png, 20, height, 4);
    // The checksum covers the type and the 13 data bytes, 17 from offset 12, so it is computed
    // after both sizes are patched.
    PutBigEndian(png, 29, static_cast<std::uint32_t>(crc32(0, png.data() + 12, 17)), 4);
    return png;
}

PictureBytes JpegDeclaring(PictureBytes jpeg, std::uint16_t width, std::uint16_t height) {
    // SOF0: marker (2), length (2), precision (1), height (2), width (2).
    const std::size_t frame = JpegMarker(jpeg, 0xC0, 9);
    // JPEG puts the height before the width, and there is no checksum to renew.
    PutBigEndian(jpeg, frame + 5, height, 2);
    PutBigEndian(jpeg, frame + 7, width, 2);
    return jpeg;
}

PictureBytes Truncated(const PictureBytes& bytes) {
    return PictureBytes(bytes.begin(), bytes.begin() + static_cast<long>(bytes.size() / 2));
}

PictureBytes DamagedPng(PictureBytes png) {
    // The 64 bytes start at the middle, so the picture must have at least that many from there on.
    std::fill_n(png.begin() + static_cast<long>(png.size() / 2), 64, 0x5A);
    return png;
}

PictureBytes DamagedJpeg(PictureBytes jpeg) {
    // DHT: marker (2), length (2), table class and id (1), 16 code counts.
    const std::size_t table = JpegMarker(jpeg, 0xC4, 21);
    // Sixteen counts of 255 make 4080 codes, while a table can hold 256 at most.
    std::fill_n(jpeg.begin() + static_cast<long>(table) + 5, 16, 0xFF);
    return jpeg;
}

std::string AsText(const PictureBytes& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

}  // namespace testing_support
