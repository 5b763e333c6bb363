#pragma once
// The SDK server's cross-promotion pictures (tools/sdk-server/content/CrossPromotion) and hostile
// variants made from them, for the decoder's tests, the SDK's tests and the benchmarks. Throws
// std::runtime_error when a picture is missing or lacks the part to patch.
#include <cstdint>
#include <string>
#include <vector>

namespace testing_support {

using PictureBytes = std::vector<unsigned char>;

// A file below the server's CrossPromotion folder, e.g. "Icons/com.lumo.taxidriver.png".
PictureBytes ServerPicture(const std::string& relative);
// The icon of com.lumo.taxidriver (PNG, 512 x 512) and its interstitial (JPEG, 1280 x 720).
const PictureBytes& TaxiIcon();
const PictureBytes& TaxiInterstitial();

// A real PNG of width x height pixels all of one opaque colour: a picture of any size in a few
// bytes (4096 x 4096 is 64 MiB of pixels in about 65 KB).
PictureBytes PlainPng(std::uint32_t width, std::uint32_t height);

// The PNG with its header declaring width x height (its checksum fixed to match).
PictureBytes PngDeclaring(PictureBytes png, std::uint32_t width, std::uint32_t height);
// The JPEG with its frame header declaring width x height.
PictureBytes JpegDeclaring(PictureBytes jpeg, std::uint16_t width, std::uint16_t height);
// The first half.
PictureBytes Truncated(const PictureBytes& bytes);
// 64 bytes of the compressed data overwritten: a chunk's checksum fails.
PictureBytes DamagedPng(PictureBytes png);
// The first Huffman table's code counts overwritten so that they add up to more codes than exist.
// (Damaged entropy-coded data can decode to a garbled picture that nothing can tell from a real
// one; a damaged table cannot.)
PictureBytes DamagedJpeg(PictureBytes jpeg);

std::string AsText(const PictureBytes& bytes);

}  // namespace testing_support
