/*
 * Maps world x and z to pixels with one scale fixed at construction and paints shapes into an RGBA
 * buffer, which Save hands to the PNG writer. Box, line and round shapes all end in Plot, which
 * drops pixels outside the picture, so a shape may lie partly or wholly off the map. Later shapes
 * paint over earlier ones. Positions are in world units, while thicknesses and radii are in
 * pixels.
 */
#include "autoplay/MapPicture.h"

#include <algorithm>
#include <cmath>

#include "platform/res/PngFile.h"

MapPicture::MapPicture(float minX, float minZ, float maxX, float maxZ, int width, Rgb background)
    : minX_(minX), maxZ_(maxZ), width_(width) {
    // A span of at least one world unit keeps the scale's division away from zero when the
    // rectangle is flat.
    const float spanX = std::max(maxX - minX, 1.0f);
    const float spanZ = std::max(maxZ - minZ, 1.0f);
    // The width sets the scale and the height follows, so both axes keep the same proportions: a
    // 500 by 250 world at width 1024 gives (1024 - 24) / 500 = 2 pixels per unit and a height of
    // 500 + 24 = 524. The width must exceed the two margins together.
    scale_ = static_cast<float>(width - 2 * kMargin) / spanX;
    height_ = static_cast<int>(std::ceil(spanZ * scale_)) + 2 * kMargin;
    rgba_.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4);
    for (std::size_t i = 0; i < rgba_.size(); i += 4) {
        rgba_[i] = background.r;
        rgba_[i + 1] = background.g;
        rgba_[i + 2] = background.b;
        rgba_[i + 3] = 255;
    }
}

void MapPicture::Plot(int x, int y, Rgb color) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return;
    const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                            static_cast<std::size_t>(x)) *
                           4;
    rgba_[at] = color.r;
    rgba_[at + 1] = color.g;
    rgba_[at + 2] = color.b;
}

void MapPicture::FillBox(float minX, float minZ, float maxX, float maxZ, Rgb color) {
    const int left = static_cast<int>(std::floor(PixelX(minX)));
    const int right = static_cast<int>(std::ceil(PixelX(maxX)));
    // Rows grow downwards while z grows upwards, so the top row comes from maxZ.
    const int top = static_cast<int>(std::floor(PixelY(maxZ)));
    const int bottom = static_cast<int>(std::ceil(PixelY(minZ)));
    for (int y = std::max(top, 0); y < std::min(bottom, height_); ++y) {
        for (int x = std::max(left, 0); x < std::min(right, width_); ++x)
            Plot(x, y, color);
    }
}

void MapPicture::Line(engine::Vector3 from, engine::Vector3 to, float thickness, Rgb color) {
    const float x0 = PixelX(from.x), y0 = PixelY(from.z);
    const float x1 = PixelX(to.x), y1 = PixelY(to.z);
    const float length = std::hypot(x1 - x0, y1 - y0);
    // At least one step, as a line of zero length would otherwise divide by zero below.
    const int steps = std::max(1, static_cast<int>(std::ceil(length)));
    const float radius = thickness / 2;
    for (int i = 0; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        const float cx = x0 + (x1 - x0) * t, cy = y0 + (y1 - y0) * t;
        // Stamps a round dot at points no more than a pixel apart, which also rounds the line's
        // ends.
        for (int y = static_cast<int>(std::floor(cy - radius));
             y <= static_cast<int>(std::ceil(cy + radius)); ++y) {
            for (int x = static_cast<int>(std::floor(cx - radius));
                 x <= static_cast<int>(std::ceil(cx + radius)); ++x) {
                if (std::hypot(static_cast<float>(x) - cx, static_cast<float>(y) - cy) <= radius)
                    Plot(x, y, color);
            }
        }
    }
}

void MapPicture::Round(engine::Vector3 at, float inner, float outer, Rgb color) {
    const float cx = PixelX(at.x), cy = PixelY(at.z);
    for (int y = static_cast<int>(std::floor(cy - outer));
         y <= static_cast<int>(std::ceil(cy + outer)); ++y) {
        for (int x = static_cast<int>(std::floor(cx - outer));
             x <= static_cast<int>(std::ceil(cx + outer)); ++x) {
            const float d = std::hypot(static_cast<float>(x) - cx, static_cast<float>(y) - cy);
            if (d <= outer && d >= inner)
                Plot(x, y, color);
        }
    }
}

void MapPicture::Disc(engine::Vector3 at, float radius, Rgb color) {
    Round(at, 0, radius, color);
}

void MapPicture::Ring(engine::Vector3 at, float radius, float thickness, Rgb color) {
    // The thickness goes inwards: radius 10 with thickness 3 colours distances 7 to 10.
    Round(at, radius - thickness, radius, color);
}

bool MapPicture::Save(const std::string& path, std::string& error) const {
    return engine::WritePng(path, width_, height_, rgba_, error);
}
