// Decoding of untrusted picture bytes: the server's real pictures, and damaged, truncated,
// foreign and hostile variants of them.
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/res/PictureDecoder.h"
#include "support/Pictures.h"

namespace {

using engine::DecodePicture;
using engine::PictureFormat;
using engine::PictureLimits;
using testing::StartsWith;
using testing_support::PictureBytes;
using testing_support::TaxiIcon;
using testing_support::TaxiInterstitial;

TEST(PictureDecoderTest, DecodesTheServersPicturesIntoRgba) {
    const engine::DecodedPicture icon = DecodePicture(TaxiIcon(), PictureFormat::Png);
    ASSERT_TRUE(icon) << icon.error;
    EXPECT_EQ(icon.width, 512u);
    EXPECT_EQ(icon.height, 512u);
    EXPECT_EQ(icon.rgba[3], 0);                            // the rounded corner is clear
    // Pixels lie row by row at four bytes each, so row 256, column 256 starts at (256 * 512 + 256)
    // * 4 = 525312, and the + 3 picks its alpha byte.
    EXPECT_EQ(icon.rgba[(256 * 512 + 256) * 4 + 3], 255);  // the middle is opaque

    const engine::DecodedPicture interstitial =
        DecodePicture(TaxiInterstitial(), PictureFormat::Jpeg);
    ASSERT_TRUE(interstitial) << interstitial.error;
    EXPECT_EQ(interstitial.width, 1280u);
    EXPECT_EQ(interstitial.height, 720u);
    // JPEG carries no alpha, so the decoder has to fill in the fourth byte as opaque itself.
    EXPECT_EQ(interstitial.rgba[3], 255);

    // Starts with old text, so that the check below proves a successful decode clears the message
    // and does not merely leave it alone.
    std::string error = "stale";
    const auto texture = engine::DecodeTexture(TaxiIcon(), PictureFormat::Png, "icon", error);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(error, "");
    EXPECT_EQ(texture->name, "icon");
    EXPECT_EQ(texture->width, 512);
    EXPECT_EQ(texture->height, 512);
    EXPECT_NE(texture->rgba, nullptr);
}

// Every bad picture is an error that names the format and what was wrong; none ends the process
// (libjpeg's own error handler would exit).
TEST(PictureDecoderTest, BadPicturesFailWithAReason) {
    using namespace testing_support;
    // One bad input with the format it is decoded as. Empty limits mean the defaults, and the
    // error is only a prefix: where the wording after the format name is left open, as for
    // truncated or damaged data, the row gives just that name.
    struct Case {
        const char* name;
        PictureBytes bytes;
        PictureFormat format;
        PictureLimits limits;
        std::string error;
    };
    PictureBytes overCap = TaxiIcon();
    // One byte past the default cap: 4 * 1024 * 1024 + 1 = 4194305. The front is still the real
    // icon, which decodes at its own length, so it is the size alone that gets this row refused.
    overCap.resize(4 * 1024 * 1024 + 1);
    const std::string html = "<html>Not Found</html>";
    // The size rows step just outside one limit at a time: 4097 x 1 breaks only the width and 1 x
    // 4097 only the height. A limit not named in a row keeps its default, which is why a maxWidth
    // of 511 is reported as 511 x 4096.
    const Case cases[] = {
        {"hostile PNG",
         PngDeclaring(TaxiIcon(), 40000, 40000),
         PictureFormat::Png,
         {},
         "PNG picture: 40000 x 40000 pixels is not within 1 x 1 to 4096 x 4096"},
        {"hostile JPEG",
         JpegDeclaring(TaxiInterstitial(), 40000, 40000),
         PictureFormat::Jpeg,
         {},
         "JPEG picture: 40000 x 40000 pixels is not within 1 x 1 to 4096 x 4096"},
        {"PNG one wider than the cap",
         PngDeclaring(TaxiIcon(), 4097, 1),
         PictureFormat::Png,
         {},
         "PNG picture: 4097 x 1 pixels is not within 1 x 1 to 4096 x 4096"},
        {"JPEG one taller than the cap",
         JpegDeclaring(TaxiInterstitial(), 1, 4097),
         PictureFormat::Jpeg,
         {},
         "JPEG picture: 1 x 4097 pixels is not within 1 x 1 to 4096 x 4096"},
        {"icon wider than a smaller cap",
         TaxiIcon(),
         PictureFormat::Png,
         {.maxWidth = 511},
         "PNG picture: 512 x 512 pixels is not within 1 x 1 to 511 x 4096"},
        {"interstitial taller than a smaller cap",
         TaxiInterstitial(),
         PictureFormat::Jpeg,
         {.maxWidth = 1920, .maxHeight = 719},
         "JPEG picture: 1280 x 720 pixels is not within 1 x 1 to 1920 x 719"},
        {"over the byte cap",
         overCap,
         PictureFormat::Png,
         {},
         "PNG picture: 4194305 bytes is over the cap of 4194304"},
        {"JPEG as PNG", TaxiInterstitial(), PictureFormat::Png, {}, "PNG picture: not a PNG file"},
        {"PNG as JPEG", TaxiIcon(), PictureFormat::Jpeg, {}, "JPEG picture: not a JPEG file"},
        {"error page",
         PictureBytes(html.begin(), html.end()),
         PictureFormat::Png,
         {},
         "PNG picture: not a PNG file"},
        {"empty", {}, PictureFormat::Jpeg, {}, "JPEG picture: not a JPEG file"},
        {"truncated PNG", Truncated(TaxiIcon()), PictureFormat::Png, {}, "PNG picture: "},
        {"truncated JPEG",
         Truncated(TaxiInterstitial()),
         PictureFormat::Jpeg,
         {},
         "JPEG picture: "},
        {"damaged PNG", DamagedPng(TaxiIcon()), PictureFormat::Png, {}, "PNG picture: "},
        {"damaged JPEG",
         DamagedJpeg(TaxiInterstitial()),
         PictureFormat::Jpeg,
         {},
         "JPEG picture: "},
        {"PNG signature only",
         PictureBytes(TaxiIcon().begin(), TaxiIcon().begin() + 8),
         PictureFormat::Png,
         {},
         "PNG picture: "},
        {"JPEG start marker only",
         PictureBytes(TaxiInterstitial().begin(), TaxiInterstitial().begin() + 3),
         PictureFormat::Jpeg,
         {},
         "JPEG picture: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const engine::DecodedPicture picture = DecodePicture(c.bytes, c.format, c.limits);
        EXPECT_FALSE(picture);
        // A failed decode must hand out no pixels at all, not even the part that was read before
        // the error.
        EXPECT_EQ(picture.rgba, nullptr);
        EXPECT_THAT(picture.error, StartsWith(c.error));
        // The prefix check alone would accept a message that stops after the format name. Being
        // longer than the 14 characters of "JPEG picture: " means that some reason follows, for
        // the shorter PNG prefix too.
        EXPECT_GT(picture.error.size(), std::string("JPEG picture: ").size());
    }
}

// The caps are inclusive: the 512 pixel icon passes a cap of 512, while the table above has it
// refused at 511. The byte cap is tried the same way, set to exactly the icon's length.
TEST(PictureDecoderTest, APictureAtTheCapsIsDecoded) {
    const engine::DecodedPicture atSideCap =
        DecodePicture(TaxiIcon(), PictureFormat::Png, {.maxWidth = 512, .maxHeight = 512});
    EXPECT_TRUE(atSideCap) << atSideCap.error;
    const engine::DecodedPicture atByteCap =
        DecodePicture(TaxiIcon(), PictureFormat::Png, {.maxBytes = TaxiIcon().size()});
    EXPECT_TRUE(atByteCap) << atByteCap.error;
}

// A budget counts the pixels of every texture decoded against it while any copy of their pixels
// lives, and refuses a picture that would take it over its cap before allocating its pixels.
TEST(PictureDecoderTest, ABudgetCapsThePixelsHeldAtOnce) {
    constexpr std::size_t kIconBytes = 512 * 512 * 4;
    // The icon takes 1048576 bytes and the interstitial 3686400, 4734976 together. The cap is one
    // byte less, so either picture fits alone but never both at once.
    engine::PictureBudget budget(kIconBytes + 1280 * 720 * 4 - 1);
    // The limits only point at the budget, so each decode below that is given them counts against
    // the same total.
    const PictureLimits limits{.budget = &budget};
    std::string error;
    auto icon = engine::DecodeTexture(TaxiIcon(), PictureFormat::Png, "icon", error, limits);
    ASSERT_NE(icon, nullptr) << error;
    EXPECT_EQ(budget.held(), kIconBytes);

    // Tells only whether the decode gave null. A texture that did come back would be dropped at
    // once, and the message stays in error for the caller to look at.
    const auto refused = [&](PictureFormat format, const testing_support::PictureBytes& bytes) {
        return engine::DecodeTexture(bytes, format, "next", error, limits) == nullptr;
    };
    // The icon is still held, so this would bring the total to 4734976, one byte over the cap of
    // 4734975.
    EXPECT_TRUE(refused(PictureFormat::Jpeg, TaxiInterstitial()));
    EXPECT_EQ(error,
              "JPEG picture: 1280 x 720 pixels (3686400 bytes) would take the pictures held over "
              "their cap of 4734975 bytes (1048576 held)");
    // A second icon would fit, as 2 * 1048576 = 2097152 is well under the cap. The refusal
    // therefore comes from the truncated data and not from the budget, which makes this the case
    // where bytes already counted have to be returned.
    EXPECT_TRUE(refused(PictureFormat::Png, testing_support::Truncated(TaxiIcon())));
    EXPECT_EQ(budget.held(), kIconBytes) << "a failed decode gives its bytes back";

    // The pixels outlive the texture in a copy (as a drawn picture keeps them): only the last
    // copy gives the bytes back.
    std::shared_ptr<const std::uint8_t[]> pixels = icon->rgba;
    // Drops the texture but not its pixels, so the count must not move yet.
    icon.reset();
    EXPECT_EQ(budget.held(), kIconBytes);
    pixels.reset();
    EXPECT_EQ(budget.held(), 0u);
    // The same picture and limits as in the refusal above. It goes through now because the budget
    // is back at 0, which shows that a refusal leaves nothing behind that blocks later decodes.
    const auto interstitial =
        engine::DecodeTexture(TaxiInterstitial(), PictureFormat::Jpeg, "next", error, limits);
    ASSERT_NE(interstitial, nullptr) << error;
    EXPECT_EQ(budget.held(), 1280u * 720 * 4);
}

}  // namespace
