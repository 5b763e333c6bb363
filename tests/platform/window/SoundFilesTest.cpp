/*
 * Measures each clip of the audio manifest by its wave file. The manifest gives the names and the
 * promised lengths; the file of the same name is read as raw bytes, its header fields are checked
 * at fixed offsets, and the playing time worked out from them must match.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/res/Assets.h"

namespace {

// Goes from the last byte down to the first, so the bytes 10 27 (hex) give 0x2710 = 10000. The
// cast keeps bytes from 0x80 up from being sign-extended.
std::uint32_t Little(const std::string& bytes, std::size_t at, int count) {
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// Every clip the game names has its sound file, as long as the manifest says (the length is what
// headless runs play it for).
TEST(SoundFilesTest, EveryClipOfTheManifestHasAWaveFileOfItsLength) {
    const std::string folder = std::string(BUSGAME_ASSETS_DIR) + "/audio/";
    const auto manifest = nlohmann::json::parse(*engine::ReadFile(folder + "manifest.json"));
    ASSERT_FALSE(manifest.at("clips").empty());
    for (const auto& [name, clip] : manifest.at("clips").items()) {
        SCOPED_TRACE(name);
        const auto wav = engine::ReadFile(folder + name + ".wav");
        // The header ends at byte 44, so a longer file keeps every offset used below in range.
        ASSERT_TRUE(wav && wav->size() > 44) << "no sound file";
        ASSERT_EQ(wav->substr(0, 4), "RIFF");
        ASSERT_EQ(wav->substr(8, 8), "WAVEfmt ");
        const std::uint32_t rate = Little(*wav, 24, 4);
        const std::uint32_t bytesPerFrame = Little(*wav, 32, 2);
        ASSERT_EQ(wav->substr(36, 4), "data");
        const double seconds = static_cast<double>(Little(*wav, 40, 4)) / bytesPerFrame / rate;
        EXPECT_NEAR(seconds, clip.at("length").get<double>(), 1.0 / rate);
    }
}

}  // namespace
