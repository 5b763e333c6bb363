/*
 * Makes textures from PNG files by reading only the first 24 bytes of each, enough to learn the
 * sides. LoadPicture checks the name, looks in the picture map held by the assets, and only then
 * opens the file. The resulting texture has null pixels and carries its path instead. A refused
 * file is not remembered, so asking again reads it and logs again.
 */
#include "platform/res/Texture.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <iterator>

#include "platform/base/Log.h"
#include "platform/res/Assets.h"

namespace engine {

namespace {

// Larger than any picture the game uses; a bigger header is a damaged or hostile file.
constexpr std::uint32_t kMaxDimension = 16384;

// PNG stores integers with the highest byte first: bytes 0, 0, 1, 0 give 256. Widening each byte
// before the shift keeps the top one out of the sign bit of an int.
std::uint32_t BigEndian(const unsigned char* bytes) {
    return (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) |
           (std::uint32_t{bytes[2]} << 8) | std::uint32_t{bytes[3]};
}

}  // namespace

std::shared_ptr<const Texture> LoadPicture(const Assets& assets, const std::string& folder,
                                           const std::string& name) {
    if (!IsPlainName(name))
        return nullptr;
    const std::string path = assets.PathOf(folder + "/" + name + ".png");
    auto& known = assets.pictures();
    if (auto found = known.find(path); found != known.end())
        return found->second;
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return nullptr;
    // Signature (8 bytes), then the IHDR chunk: length, type, width, height.
    std::array<unsigned char, 24> header{};
    file.read(reinterpret_cast<char*>(header.data()), header.size());
    static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // The count is tested first, because a short file leaves zeros in the rest of the header. The
    // chunk type sits at bytes 12 to 15, after the signature and the length, which puts width at
    // 16 and height at 20.
    bool ok = file.gcount() == static_cast<std::streamsize>(header.size()) &&
              std::equal(std::begin(kSignature), std::end(kSignature), header.begin()) &&
              std::string(header.begin() + 12, header.begin() + 16) == "IHDR";
    std::uint32_t width = ok ? BigEndian(&header[16]) : 0;
    std::uint32_t height = ok ? BigEndian(&header[20]) : 0;
    if (!ok || width == 0 || height == 0 || width > kMaxDimension || height > kMaxDimension) {
        log().Error(path + ": not a PNG picture of at most " + std::to_string(kMaxDimension) +
                    " pixels a side");
        return nullptr;
    }
    return known[path] = std::make_shared<const Texture>(
               Texture{name, static_cast<int>(width), static_cast<int>(height), nullptr, path});
}

std::shared_ptr<const Texture> AssetTraits<Texture>::Find(const Assets& assets,
                                                          const std::string& name) {
    return LoadPicture(assets, "textures", name);
}

}  // namespace engine
