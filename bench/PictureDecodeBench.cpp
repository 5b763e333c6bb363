// Decoding the cross-promotion pictures as the SDK does (bytes to a texture and a sprite, through
// the platform's safe decoder) against the same decode written straight on libpng and libjpeg,
// and the refusal of a hostile picture that declares 40000 x 40000 pixels.
#include <benchmark/benchmark.h>

#include <jpeglib.h>
#include <png.h>

#include <csetjmp>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "HeapCounter.h"
#include "platform/res/PictureDecoder.h"
#include "platform/res/Sprite.h"
#include "support/Pictures.h"

namespace {

using Bytes = std::vector<unsigned char>;

const Bytes& Icon() {
    return testing_support::TaxiIcon();  // 512 x 512
}

const Bytes& Interstitial() {
    return testing_support::TaxiInterstitial();  // 1280 x 720
}

// Counters from one untimed decode: the heap's peak and largest request, which show the pixels.
void DecodeAsTheSdkDoes(benchmark::State& state, const Bytes& bytes, engine::PictureFormat format) {
    std::string error;
    // Only the decode runs between Start() and Stop(). The texture is a temporary that is gone
    // before Stop(), but the peak still includes it.
    bench::HeapCounter::Start();
    const bool decoded = engine::DecodeTexture(bytes, format, "picture", error) != nullptr;
    const bench::HeapFigures figures = bench::HeapCounter::Stop();
    // A picture that fails here ends the benchmark with the decoder's message before the timed
    // loop begins.
    if (!decoded) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (auto _ : state) {
        auto texture = engine::DecodeTexture(bytes, format, "picture", error);
        // The texture is moved into the call that makes the sprite. Both are made and released
        // within the iteration, so the time covers their release too.
        auto sprite = engine::Sprite::Create(std::move(texture));
        benchmark::DoNotOptimize(sprite);
    }
    // Without the counter the figures are 0, and leaving them out is better than reporting a
    // decode that seems to use no memory.
    if (bench::HeapCounter::Available()) {
        state.counters["peak_heap_bytes"] = static_cast<double>(figures.peakBytes);
        state.counters["largest_alloc_bytes"] = static_cast<double>(figures.largestRequest);
    }
}

void BM_DecodeIcon(benchmark::State& state) {
    DecodeAsTheSdkDoes(state, Icon(), engine::PictureFormat::Png);
}
BENCHMARK(BM_DecodeIcon)->Unit(benchmark::kMicrosecond);

void BM_DecodeInterstitial(benchmark::State& state) {
    DecodeAsTheSdkDoes(state, Interstitial(), engine::PictureFormat::Jpeg);
}
BENCHMARK(BM_DecodeInterstitial)->Unit(benchmark::kMicrosecond);

// The plain libpng decode of a PNG in memory to 8-bit RGBA, as one writes it with no limits.
struct MemoryReader {
    // Borrowed from the caller, so the bytes must stay alive until the decode has ended.
    const unsigned char* data;
    std::size_t size;
    // The next byte to hand out; ReadFromMemory moves it on.
    std::size_t offset;
};

// libpng expects exactly the length it asks for. With 100 bytes in all, a request for 8 at offset
// 96 would reach 104 and is refused; png_error() does not return but jumps to the setjmp in
// StraightPng, so the copy below is not reached.
void ReadFromMemory(png_structp png, png_bytep out, png_size_t length) {
    auto* reader = static_cast<MemoryReader*>(png_get_io_ptr(png));
    if (reader->offset + length > reader->size)
        png_error(png, "read past the end");
    std::memcpy(out, reader->data + reader->offset, length);
    reader->offset += length;
}

// Returns a new[] array that the caller must release with delete[].
unsigned char* StraightPng(const Bytes& bytes) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng reports its errors by jumping back here. The benchmark's own picture is expected to
    // decode, so an error ends the process and nothing is cleaned up.
    if (setjmp(png_jmpbuf(png)))
        std::abort();
    MemoryReader reader{bytes.data(), bytes.size(), 0};
    png_set_read_fn(png, &reader, ReadFromMemory);
    png_read_info(png, info);
    // Together these bring every PNG colour type to four bytes a pixel: palettes and low bit
    // depths are expanded, 16-bit samples cut to 8, grey spread to RGB, and opaque alpha added
    // where the picture has none.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    // Must follow the transformations and precede the row size. For an RGB picture 512 pixels wide
    // the row then counts 2,048 bytes and not 1,536.
    png_read_update_info(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    const std::size_t stride = png_get_rowbytes(png, info);
    auto* pixels = new unsigned char[stride * height];
    // libpng wants one pointer per row. They all point into the single pixel block, so afterwards
    // only this table is freed.
    auto** rows = new png_bytep[height];
    for (png_uint_32 y = 0; y < height; ++y)
        rows[y] = pixels + y * stride;
    png_read_image(png, rows);
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    delete[] rows;
    return pixels;
}

void BM_StraightLibpngDecodeIcon(benchmark::State& state) {
    for (auto _ : state) {
        std::unique_ptr<unsigned char[]> pixels(StraightPng(Icon()));
        benchmark::DoNotOptimize(pixels);
    }
}
BENCHMARK(BM_StraightLibpngDecodeIcon)->Unit(benchmark::kMicrosecond);

// The plain libjpeg decode to RGBA, with the library's default error handling.
unsigned char* StraightJpeg(const Bytes& bytes) {
    jpeg_decompress_struct info;
    jpeg_error_mgr errors;
    // Set before the decompressor is created, since creating it can already report an error. The
    // default handler prints a message and exits the process.
    info.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    // Reading the header sets a default colour space, so the choice goes after it, and before the
    // start of decompression, which acts on it. This RGBA layout is an extension of libjpeg-turbo.
    info.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&info);
    // The output size is settled once decompression has started. For 1280 x 720 a row is 5,120
    // bytes and the whole picture 3,686,400.
    const std::size_t stride = std::size_t{info.output_width} * 4;
    auto* pixels = new unsigned char[stride * info.output_height];
    // jpeg_read_scanlines() advances output_scanline itself, so it serves as both the loop counter
    // and the row index. All rows must be read before jpeg_finish_decompress().
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = pixels + info.output_scanline * stride;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return pixels;
}

void BM_StraightLibjpegDecodeInterstitial(benchmark::State& state) {
    for (auto _ : state) {
        std::unique_ptr<unsigned char[]> pixels(StraightJpeg(Interstitial()));
        benchmark::DoNotOptimize(pixels);
    }
}
BENCHMARK(BM_StraightLibjpegDecodeInterstitial)->Unit(benchmark::kMicrosecond);

// Counters: the heap's peak above its level before the call, and the largest single request.
void BM_RefuseHostilePicture(benchmark::State& state) {
    const bool png = state.range(0) == 0;
    // Real pictures whose declared size is changed. As RGBA the pixels would take 6.4 billion
    // bytes, so the heap figures show whether the refusal came before they were allocated.
    const Bytes bytes = png ? testing_support::PngDeclaring(Icon(), 40000, 40000)
                            : testing_support::JpegDeclaring(Interstitial(), 40000, 40000);
    const auto format = png ? engine::PictureFormat::Png : engine::PictureFormat::Jpeg;
    bench::HeapFigures most;
    for (auto _ : state) {
        // Started anew in each iteration, so each refusal is measured from its own level. The time
        // reported includes this bookkeeping.
        bench::HeapCounter::Start();
        engine::DecodedPicture picture = engine::DecodePicture(bytes, format);
        const bench::HeapFigures figures = bench::HeapCounter::Stop();
        if (picture) {
            state.SkipWithError("the hostile picture was decoded");
            return;
        }
        // Keeps the worst iteration, so that a single large allocation is not hidden by the
        // others.
        most.peakBytes = std::max(most.peakBytes, figures.peakBytes);
        most.largestRequest = std::max(most.largestRequest, figures.largestRequest);
        benchmark::DoNotOptimize(picture);
    }
    state.SetLabel(png ? "PNG" : "JPEG");
    if (bench::HeapCounter::Available()) {
        state.counters["peak_heap_bytes"] = static_cast<double>(most.peakBytes);
        state.counters["largest_alloc_bytes"] = static_cast<double>(most.largestRequest);
    }
}
// Argument 0 runs the PNG case and 1 the JPEG case.
BENCHMARK(BM_RefuseHostilePicture)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
