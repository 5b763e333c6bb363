// Draws the cross-promotion pictures of the SDK server's content: for each promoted app an icon
// (512 x 512 PNG), a full-screen interstitial (1280 x 720 JPEG) and a banner (640 x 100 JPEG),
// each showing the app's vehicle in its colours. One app is drawn without an icon, so that the
// server has a promoted app whose icon download fails. With a second folder it also draws the
// game's own cross-promotion sprites there: the icon's badge, the interstitial's install and
// close buttons. The output is the same on every run.
//
//   crosspromo_art CONTENT_DIR [SPRITES_DIR]
//       (writes CONTENT_DIR/Icons, Interstitials and Banner, and SPRITES_DIR/CrossPromo*.png)
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <jpeglib.h>
#include <png.h>

namespace {

namespace fs = std::filesystem;

struct Rgb {
    std::uint8_t r, g, b;
};

// Blends channel by channel: t = 0 gives a, t = 1 gives b. The differences are computed as int, so
// falling channels work too: from 250 to 30 at t = 0.5 gives 140. Keep t within 0..1, or the
// result may not fit a byte.
Rgb Mix(Rgb a, Rgb b, double t) {
    const auto lerp = [t](std::uint8_t x, std::uint8_t y) {
        return static_cast<std::uint8_t>(std::lround(x + (y - x) * t));
    };
    return {lerp(a.r, b.r), lerp(a.g, b.g), lerp(a.b, b.b)};
}

// An RGBA picture stored row by row from the top, four bytes to a pixel. It starts as opaque
// white, since every byte is 255. Shapes overwrite what lies beneath without blending, so the
// order of drawing decides what is visible, and edges are not smoothed.
class Canvas {
  public:
    Canvas(int width, int height)
        : width_(width), height_(height), rgba_(width * height * 4, 255) {}

    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<std::uint8_t>& rgba() const { return rgba_; }

    void Set(int x, int y, Rgb c, std::uint8_t alpha = 255) {
        // Pixels outside are dropped, so shapes may hang over the canvas edge.
        if (x < 0 || y < 0 || x >= width_ || y >= height_)
            return;
        // On a canvas 512 wide, pixel (3, 2) starts at byte (2 * 512 + 3) * 4 = 4108.
        std::uint8_t* p = &rgba_[(static_cast<std::size_t>(y) * width_ + x) * 4];
        p[0] = c.r;
        p[1] = c.g;
        p[2] = c.b;
        p[3] = alpha;
    }
    void VerticalGradient(Rgb top, Rgb bottom) {
        for (int y = 0; y < height_; ++y) {
            // Dividing by height - 1 makes the last row exactly the bottom colour; the test avoids
            // dividing by zero for a single row.
            const Rgb c = Mix(top, bottom, height_ > 1 ? double(y) / (height_ - 1) : 0);
            for (int x = 0; x < width_; ++x)
                Set(x, y, c);
        }
    }
    // A rectangle with rounded corners of radius r (pixels), edges included.
    void RoundRect(double x0, double y0, double x1, double y1, double r, Rgb c) {
        for (int y = static_cast<int>(y0); y < static_cast<int>(std::ceil(y1)); ++y) {
            for (int x = static_cast<int>(x0); x < static_cast<int>(std::ceil(x1)); ++x) {
                // (cx, cy) is the point nearest to the pixel's centre in the rectangle shrunk by r
                // on each side, and the pixel is painted when that point is within r. For the 300
                // x 72 pill with r = 36, pixel (0, 0) is nearest to (36, 36), about 50.2 away, and
                // stays unpainted. r may be at most half the shorter side, because clamp needs its
                // lower bound not to exceed its upper one.
                const double cx = std::clamp(x + 0.5, x0 + r, x1 - r);
                const double cy = std::clamp(y + 0.5, y0 + r, y1 - r);
                if (std::hypot(x + 0.5 - cx, y + 0.5 - cy) <= r)
                    Set(x, y, c);
            }
        }
    }
    void Disc(double cx, double cy, double radius, Rgb c) {
        // With the radius at half of both sides the shrunken rectangle is a single point, which
        // leaves a circle.
        RoundRect(cx - radius, cy - radius, cx + radius, cy + radius, radius, c);
    }
    // Every pixel within `width` of the segment from (x0, y0) to (x1, y1).
    void Line(double x0, double y0, double x1, double y1, double width, Rgb c) {
        // The squared length is a divisor below, so the two ends must differ.
        const double dx = x1 - x0, dy = y1 - y0, length2 = dx * dx + dy * dy;
        for (int y = 0; y < height_; ++y) {
            for (int x = 0; x < width_; ++x) {
                // t is where the pixel's centre projects onto the segment, 0 at the start and 1 at
                // the end. Clamping it measures pixels beyond an end from that end, which rounds
                // the stroke's tips.
                const double t =
                    std::clamp(((x + 0.5 - x0) * dx + (y + 0.5 - y0) * dy) / length2, 0.0, 1.0);
                // width is the full thickness, half to either side: a stroke of 8 reaches 4 pixels
                // from its centre line.
                if (std::hypot(x + 0.5 - (x0 + t * dx), y + 0.5 - (y0 + t * dy)) <= width / 2)
                    Set(x, y, c);
            }
        }
    }
    // Zeroes alpha as well, so the canvas becomes fully transparent; Set then makes the drawn
    // pixels opaque again.
    void Clear() { std::fill(rgba_.begin(), rgba_.end(), 0); }
    // Transparent outside a rounded square: the icon's shape.
    void ClipToRoundSquare(double radius) {
        for (int y = 0; y < height_; ++y) {
            for (int x = 0; x < width_; ++x) {
                // The same nearest-point test as in RoundRect, but it clears the alpha of pixels
                // outside and keeps their colour. It has to come after the drawing, because Set
                // would make the corners opaque again. With radius 96, pixel (0, 0) is about 135
                // from (96, 96) and is cut.
                const double cx = std::clamp(x + 0.5, radius, width_ - radius);
                const double cy = std::clamp(y + 0.5, radius, height_ - radius);
                if (std::hypot(x + 0.5 - cx, y + 0.5 - cy) > radius)
                    rgba_[(static_cast<std::size_t>(y) * width_ + x) * 4 + 3] = 0;
            }
        }
    }

  private:
    int width_;
    int height_;
    std::vector<std::uint8_t> rgba_;
};

enum class Vehicle { Bus, Taxi, Truck, Tractor };

// One promoted app: package becomes the file name of its pictures, the colours are shared by all
// of them, and icon = false leaves out the icon file alone.
struct App {
    std::string package;
    Vehicle vehicle;
    Rgb body, accent, skyTop, skyBottom;
    bool icon;
};

const Rgb kWindow{170, 215, 240};
const Rgb kTyre{40, 40, 46};
const Rgb kHub{190, 190, 196};
const Rgb kRoad{70, 72, 80};

// The app's vehicle side-on in the box (x, y, w, h), wheels standing on its bottom edge.
void DrawVehicle(Canvas& canvas, const App& app, double x, double y, double w, double h) {
    // fx places the wheel's centre as a fraction of the width, fr is its radius as a fraction of
    // the height. The centre sits one radius above the box's bottom: in the icon's box (y 150, h
    // 250) fr = 0.15 gives radius 37.5, centre 362.5 and lowest point 400.
    const auto wheel = [&](double fx, double fr) {
        canvas.Disc(x + fx * w, y + h - fr * h, fr * h, kTyre);
        canvas.Disc(x + fx * w, y + h - fr * h, fr * h * 0.45, kHub);
    };
    const double corner = h * 0.08;
    switch (app.vehicle) {
        case Vehicle::Bus:
            canvas.RoundRect(x, y + 0.1 * h, x + w, y + 0.85 * h, corner, app.body);
            canvas.RoundRect(x, y + 0.62 * h, x + w, y + 0.7 * h, 0, app.accent);
            // Five windows 0.14 wide at steps of 0.18 leave gaps of 0.04; the last ends at 0.05 +
            // 0.72 + 0.14 = 0.91 of the width.
            for (int i = 0; i < 5; ++i) {
                const double wx = x + (0.05 + i * 0.18) * w;
                canvas.RoundRect(wx, y + 0.2 * h, wx + 0.14 * w, y + 0.48 * h, corner / 2, kWindow);
            }
            // Wheels come last in each case, so that they cover the bodywork.
            wheel(0.2, 0.15);
            wheel(0.8, 0.15);
            break;
        case Vehicle::Taxi:
            canvas.RoundRect(x + 0.22 * w, y + 0.2 * h, x + 0.78 * w, y + 0.55 * h, corner * 2,
                             app.body);
            // Overlaps the cabin between 0.45 and 0.55 of the height in the same colour, so the
            // two read as one shape. The windows reach down to 0.5 and must therefore be drawn
            // after it.
            canvas.RoundRect(x, y + 0.45 * h, x + w, y + 0.85 * h, corner, app.body);
            canvas.RoundRect(x + 0.28 * w, y + 0.27 * h, x + 0.48 * w, y + 0.5 * h, corner / 2,
                             kWindow);
            canvas.RoundRect(x + 0.52 * w, y + 0.27 * h, x + 0.72 * w, y + 0.5 * h, corner / 2,
                             kWindow);
            canvas.RoundRect(x + 0.42 * w, y + 0.1 * h, x + 0.58 * w, y + 0.2 * h, corner / 2,
                             app.accent);
            // Ten marks 0.045 wide at steps of 0.09, so marks and gaps are equal.
            for (int i = 0; i < 10; ++i) {
                const double cx = x + (0.05 + i * 0.09) * w;
                canvas.RoundRect(cx, y + 0.6 * h, cx + 0.045 * w, y + 0.67 * h, 0, app.accent);
            }
            wheel(0.22, 0.16);
            wheel(0.78, 0.16);
            break;
        case Vehicle::Truck:
            // The load box ends at 0.68 and the cab starts at 0.7, leaving a narrow gap through
            // which the background shows.
            canvas.RoundRect(x, y + 0.05 * h, x + 0.68 * w, y + 0.8 * h, corner / 2, app.accent);
            canvas.RoundRect(x + 0.7 * w, y + 0.3 * h, x + w, y + 0.85 * h, corner, app.body);
            canvas.RoundRect(x + 0.76 * w, y + 0.37 * h, x + 0.95 * w, y + 0.55 * h, corner / 2,
                             kWindow);
            wheel(0.15, 0.15);
            wheel(0.4, 0.15);
            wheel(0.85, 0.15);
            break;
        case Vehicle::Tractor:
            canvas.RoundRect(x + 0.15 * w, y + 0.4 * h, x + 0.9 * w, y + 0.75 * h, corner,
                             app.body);
            canvas.RoundRect(x + 0.15 * w, y + 0.05 * h, x + 0.5 * w, y + 0.45 * h, corner,
                             app.accent);
            canvas.RoundRect(x + 0.2 * w, y + 0.1 * h, x + 0.45 * w, y + 0.38 * h, corner / 2,
                             kWindow);
            // Unequal radii, 0.3 and 0.17 of the height, still rest on the same line, because
            // wheel measures up from the bottom.
            wheel(0.3, 0.3);
            wheel(0.82, 0.17);
            break;
    }
}

Canvas Icon(const App& app) {
    Canvas canvas(512, 512);
    canvas.VerticalGradient(app.skyTop, app.skyBottom);
    canvas.RoundRect(0, 380, 512, 512, 0, kRoad);
    // The box ends at y 150 + 250 = 400, 20 below the road's top edge at 380, so the wheels stand
    // on the road and not on its horizon.
    DrawVehicle(canvas, app, 56, 150, 400, 250);
    canvas.ClipToRoundSquare(96);
    return canvas;
}

Canvas Interstitial(const App& app) {
    Canvas canvas(1280, 720);
    canvas.VerticalGradient(app.skyTop, app.skyBottom);
    canvas.Disc(1080, 140, 70, {255, 236, 150});
    canvas.RoundRect(0, 540, 1280, 720, 0, kRoad);
    // Eight lane marks 100 long with gaps of 60: 40 to 140, 200 to 300, up to 1160 to 1260.
    for (int i = 0; i < 8; ++i)
        canvas.RoundRect(40 + i * 160, 620, 140 + i * 160, 636, 4, {235, 235, 235});
    DrawVehicle(canvas, app, 240, 170, 800, 400);
    // Where the scene's install button sits.
    canvas.RoundRect(490, 640, 790, 705, 30, app.accent);
    return canvas;
}

Canvas Banner(const App& app) {
    Canvas canvas(640, 100);
    canvas.VerticalGradient(app.skyTop, app.skyBottom);
    canvas.RoundRect(0, 88, 640, 100, 0, kRoad);
    DrawVehicle(canvas, app, 24, 12, 140, 80);
    // Dividing by 2.0 gives 0, 0.5 and 1, so the blocks run from the body colour through an even
    // mix to the accent; integer division would give 0, 0 and 1.
    for (int i = 0; i < 3; ++i)
        canvas.RoundRect(220 + i * 130, 36, 320 + i * 130, 64, 14,
                         Mix(app.body, app.accent, i / 2.0));
    canvas.RoundRect(560, 30, 620, 70, 20, app.accent);
    return canvas;
}

const Rgb kWhite{255, 255, 255};

// A round orange badge with a white star-like spark: "new" on the icon button.
Canvas Badge() {
    Canvas canvas(64, 64);
    // Needed because a new canvas is opaque white, which would show as a square around the disc.
    canvas.Clear();
    canvas.Disc(32, 32, 30, {240, 110, 30});
    canvas.Line(32, 14, 32, 50, 8, kWhite);
    canvas.Line(14, 32, 50, 32, 8, kWhite);
    return canvas;
}

// A green pill with a white downward arrow.
Canvas InstallButton() {
    Canvas canvas(300, 72);
    canvas.Clear();
    canvas.RoundRect(0, 0, 300, 72, 36, {40, 170, 80});
    canvas.Line(150, 14, 150, 52, 10, kWhite);
    // Both head strokes start from the tip at (150, 56), just below the end of the shaft.
    canvas.Line(150, 56, 130, 36, 10, kWhite);
    canvas.Line(150, 56, 170, 36, 10, kWhite);
    return canvas;
}

// A dark disc with a white cross.
Canvas CloseButton() {
    Canvas canvas(64, 64);
    canvas.Clear();
    canvas.Disc(32, 32, 30, {40, 40, 46});
    canvas.Line(20, 20, 44, 44, 7, kWhite);
    canvas.Line(44, 20, 20, 44, 7, kWhite);
    return canvas;
}

bool WritePng(const Canvas& canvas, const fs::path& path) {
    // libpng's simplified API wants the structure zeroed and its version set before use.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(canvas.width());
    image.height = static_cast<png_uint_32>(canvas.height());
    image.format = PNG_FORMAT_RGBA;
    // The first 0 keeps 8-bit samples, the second is a row stride of 0, which means tightly packed
    // rows as Canvas stores them. A result of 0 is failure, with the reason in image.message.
    const bool ok =
        png_image_write_to_file(&image, path.c_str(), 0, canvas.rgba().data(), 0, nullptr) != 0;
    if (!ok)
        std::fprintf(stderr, "crosspromo_art: %s: %s\n", path.c_str(), image.message);
    return ok;
}

bool WriteJpeg(const Canvas& canvas, const fs::path& path) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        std::perror(path.c_str());
        return false;
    }
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);  // a failure here ends the tool, which is what it should do
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, file);
    info.image_width = static_cast<JDIMENSION>(canvas.width());
    info.image_height = static_cast<JDIMENSION>(canvas.height());
    // JCS_EXT_RGBA is a libjpeg-turbo extension that reads four-byte pixels directly; alpha is
    // ignored, as JPEG has none. Size and colour space must be set before jpeg_set_defaults, which
    // derives its settings from the input colour space.
    info.input_components = 4;
    info.in_color_space = JCS_EXT_RGBA;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 88, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        // The library's row type is not const although it only reads the pixels.
        // jpeg_write_scanlines advances next_scanline, which ends the loop.
        auto* row = const_cast<JSAMPLE*>(
            &canvas.rgba()[std::size_t{info.next_scanline} * canvas.width() * 4]);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // Closing flushes buffered data, so a write error may only show up here.
    return std::fclose(file) == 0;
}

}  // namespace

// Exits with 2 for wrong arguments, 1 when a picture could not be written and 0 otherwise.
int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: %s CONTENT_DIR [SPRITES_DIR]\n", argv[0]);
        return 2;
    }
    const fs::path out = argv[1];
    const std::vector<App> apps = {
        {"com.lumo.busmissions",
         Vehicle::Bus,
         {250, 190, 30},
         {30, 90, 170},
         {120, 190, 245},
         {220, 240, 255},
         true},
        {"com.lumo.taxidriver",
         Vehicle::Taxi,
         {255, 210, 40},
         {30, 30, 30},
         {40, 40, 90},
         {250, 140, 90},
         true},
        {"com.lumo.truckcargo",
         Vehicle::Truck,
         {200, 40, 40},
         {235, 235, 240},
         {90, 160, 220},
         {200, 225, 240},
         true},
        // No icon: the server's promoted app whose icon download fails.
        {"com.lumo.tractorfarm",
         Vehicle::Tractor,
         {60, 150, 60},
         {220, 120, 30},
         {140, 200, 250},
         {240, 230, 180},
         false},
    };
    bool ok = true;
    // Folders that already exist are left as they are, so the tool can be run again over its own
    // output.
    for (const char* folder : {"Icons", "Interstitials", "Banner"})
        fs::create_directories(out / folder);
    for (const App& app : apps) {
        // The writer stands before && ok, so after one failure the remaining pictures are still
        // attempted while ok stays false.
        if (app.icon)
            ok = WritePng(Icon(app), out / "Icons" / (app.package + ".png")) && ok;
        ok = WriteJpeg(Interstitial(app), out / "Interstitials" / (app.package + ".jpg")) && ok;
        ok = WriteJpeg(Banner(app), out / "Banner" / (app.package + ".jpg")) && ok;
    }
    if (argc == 3) {
        const fs::path sprites = argv[2];
        fs::create_directories(sprites);
        ok = WritePng(Badge(), sprites / "CrossPromoBadge.png") && ok;
        ok = WritePng(InstallButton(), sprites / "CrossPromoInstall.png") && ok;
        ok = WritePng(CloseButton(), sprites / "CrossPromoClose.png") && ok;
    }
    return ok ? 0 : 1;
}
