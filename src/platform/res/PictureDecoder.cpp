#include "platform/res/PictureDecoder.h"

#include <csetjmp>
#include <cstdio>
#include <new>

#include <jpeglib.h>
#include <png.h>

namespace engine {

namespace {

DecodedPicture Failed(PictureFormat format, const std::string& why) {
    DecodedPicture failed;
    failed.error = std::string(PictureFormatName(format)) + " picture: " + why;
    return failed;
}

std::string Pixels(std::uint32_t width, std::uint32_t height) {
    return std::to_string(width) + " x " + std::to_string(height) + " pixels";
}

std::string SideError(std::uint32_t width, std::uint32_t height, const PictureLimits& limits) {
    if (width == 0 || height == 0 || width > limits.maxWidth || height > limits.maxHeight) {
        return Pixels(width, height) + " is not within 1 x 1 to " +
               std::to_string(limits.maxWidth) + " x " + std::to_string(limits.maxHeight);
    }
    return {};
}

std::size_t RgbaBytes(std::uint32_t width, std::uint32_t height) {
    return std::size_t{width} * height * 4;
}

// Takes the pixels' bytes from the limits' budget, when there is one, into the picture; false
// when they do not fit.
bool TakeFromBudget(const PictureLimits& limits, DecodedPicture& picture) {
    if (limits.budget == nullptr)
        return true;
    picture.budgetShare = limits.budget->Take(RgbaBytes(picture.width, picture.height));
    return picture.budgetShare != nullptr;
}

std::string BudgetError(const DecodedPicture& picture, const PictureBudget& budget) {
    return Pixels(picture.width, picture.height) + " (" +
           std::to_string(RgbaBytes(picture.width, picture.height)) +
           " bytes) would take the pictures held over their cap of " +
           std::to_string(budget.cap()) + " bytes (" + std::to_string(budget.held()) + " held)";
}

// Frees what libpng's simplified reader holds however the decode ends.
struct PngImage {
    png_image image{};
    PngImage() { image.version = PNG_IMAGE_VERSION; }
    ~PngImage() { png_image_free(&image); }
    PngImage(const PngImage&) = delete;
    PngImage& operator=(const PngImage&) = delete;
};

// libpng's simplified reader keeps its own error jump inside the library and reports failures in
// image.message; nothing of the library's error handling reaches this frame.
DecodedPicture DecodePng(std::span<const unsigned char> bytes, const PictureLimits& limits) {
    if (bytes.size() < 8 || png_sig_cmp(bytes.data(), 0, 8) != 0)
        return Failed(PictureFormat::Png, "not a PNG file");
    PngImage png;
    if (!png_image_begin_read_from_memory(&png.image, bytes.data(), bytes.size()))
        return Failed(PictureFormat::Png, png.image.message);
    if (std::string why = SideError(png.image.width, png.image.height, limits); !why.empty())
        return Failed(PictureFormat::Png, why);
    png.image.format = PNG_FORMAT_RGBA;
    DecodedPicture picture;
    picture.width = png.image.width;
    picture.height = png.image.height;
    if (!TakeFromBudget(limits, picture))
        return Failed(PictureFormat::Png, BudgetError(picture, *limits.budget));
    picture.rgba.reset(new (std::nothrow) std::uint8_t[PNG_IMAGE_SIZE(png.image)]);
    if (!picture.rgba)
        return Failed(PictureFormat::Png, "out of memory");
    if (!png_image_finish_read(&png.image, nullptr, picture.rgba.get(), 0, nullptr))
        return Failed(PictureFormat::Png, png.image.message);
    return picture;
}

// Everything the jump back from libjpeg's error handler must find intact lives here, in the
// caller's frame: the library's state is never a local of the function that calls setjmp.
struct JpegReader {
    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
    std::jmp_buf jump{};
    char message[JMSG_LENGTH_MAX] = {};
};

// The handlers find the reader through the library's client pointer.
JpegReader& ReaderOf(j_common_ptr info) {
    return *static_cast<JpegReader*>(info->client_data);
}

// libjpeg's default handler ends the process; this one jumps back into ReadJpeg.
[[noreturn]] void OnJpegError(j_common_ptr info) {
    JpegReader& reader = ReaderOf(info);
    info->err->format_message(info, reader.message);
    std::longjmp(reader.jump, 1);
}

// Level -1 is a warning about damaged data (a truncated file among them), which libjpeg would
// paper over with grey rows: the picture fails instead. Trace messages are dropped.
void OnJpegMessage(j_common_ptr info, int level) {
    if (level < 0)
        OnJpegError(info);
}

enum class JpegOutcome { Decoded, Failed, OutOfSides, OverBudget, OutOfMemory };

// No object with a destructor lives in this frame, so the jump from the error handler skips none.
JpegOutcome ReadJpeg(JpegReader& reader, std::span<const unsigned char> bytes,
                     const PictureLimits& limits, DecodedPicture& picture) {
    reader.info.err = jpeg_std_error(&reader.errors);
    reader.errors.error_exit = OnJpegError;
    reader.errors.emit_message = OnJpegMessage;
    reader.info.client_data = &reader;
    if (setjmp(reader.jump)) {
        jpeg_destroy_decompress(&reader.info);
        return JpegOutcome::Failed;
    }
    jpeg_create_decompress(&reader.info);
    jpeg_mem_src(&reader.info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&reader.info, TRUE);
    picture.width = reader.info.image_width;
    picture.height = reader.info.image_height;
    if (!SideError(picture.width, picture.height, limits).empty()) {
        jpeg_destroy_decompress(&reader.info);
        return JpegOutcome::OutOfSides;
    }
    if (!TakeFromBudget(limits, picture)) {
        jpeg_destroy_decompress(&reader.info);
        return JpegOutcome::OverBudget;
    }
    reader.info.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&reader.info);
    const std::size_t stride = std::size_t{picture.width} * 4;
    picture.rgba.reset(new (std::nothrow) std::uint8_t[stride * picture.height]);
    if (!picture.rgba) {
        jpeg_destroy_decompress(&reader.info);
        return JpegOutcome::OutOfMemory;
    }
    while (reader.info.output_scanline < reader.info.output_height) {
        JSAMPROW row = picture.rgba.get() + reader.info.output_scanline * stride;
        jpeg_read_scanlines(&reader.info, &row, 1);
    }
    jpeg_finish_decompress(&reader.info);
    jpeg_destroy_decompress(&reader.info);
    return JpegOutcome::Decoded;
}

DecodedPicture DecodeJpeg(std::span<const unsigned char> bytes, const PictureLimits& limits) {
    if (bytes.size() < 3 || bytes[0] != 0xFF || bytes[1] != 0xD8 || bytes[2] != 0xFF)
        return Failed(PictureFormat::Jpeg, "not a JPEG file");
    JpegReader reader;
    DecodedPicture picture;
    switch (ReadJpeg(reader, bytes, limits, picture)) {
        case JpegOutcome::Decoded:
            return picture;
        case JpegOutcome::Failed:
            return Failed(PictureFormat::Jpeg, reader.message);
        case JpegOutcome::OutOfSides:
            return Failed(PictureFormat::Jpeg, SideError(picture.width, picture.height, limits));
        case JpegOutcome::OverBudget:
            return Failed(PictureFormat::Jpeg, BudgetError(picture, *limits.budget));
        case JpegOutcome::OutOfMemory:
            break;
    }
    return Failed(PictureFormat::Jpeg, "out of memory");
}

}  // namespace

const char* PictureFormatName(PictureFormat format) {
    return format == PictureFormat::Png ? "PNG" : "JPEG";
}

DecodedPicture DecodePicture(std::span<const unsigned char> bytes, PictureFormat format,
                             const PictureLimits& limits) {
    if (bytes.size() > limits.maxBytes) {
        return Failed(format, std::to_string(bytes.size()) + " bytes is over the cap of " +
                                  std::to_string(limits.maxBytes));
    }
    return format == PictureFormat::Png ? DecodePng(bytes, limits) : DecodeJpeg(bytes, limits);
}

std::shared_ptr<const Texture> DecodeTexture(std::span<const unsigned char> bytes,
                                             PictureFormat format, std::string name,
                                             std::string& error, const PictureLimits& limits) {
    DecodedPicture picture = DecodePicture(bytes, format, limits);
    if (!picture) {
        error = std::move(picture.error);
        return nullptr;
    }
    error.clear();
    std::shared_ptr<const std::uint8_t[]> pixels(
        picture.rgba.release(),
        [share = std::move(picture.budgetShare)](const std::uint8_t* rgba) { delete[] rgba; });
    return std::make_shared<const Texture>(Texture{std::move(name), static_cast<int>(picture.width),
                                                   static_cast<int>(picture.height),
                                                   std::move(pixels), ""});
}

}  // namespace engine
