#pragma once
// A top view of part of the world for a report picture: world x to the right, world z up, fitted
// into a picture of a given width with a margin, drawn in RGB and written as PNG.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/Math.h"

class MapPicture {
  public:
    struct Rgb {
        std::uint8_t r, g, b;
    };

    // The world's rectangle from (minX, minZ) to (maxX, maxZ), shown `width` pixels wide.
    MapPicture(float minX, float minZ, float maxX, float maxZ, int width, Rgb background);

    int width() const { return width_; }
    int height() const { return height_; }
    void FillBox(float minX, float minZ, float maxX, float maxZ, Rgb color);
    // A line `thickness` pixels wide.
    void Line(engine::Vector3 from, engine::Vector3 to, float thickness, Rgb color);
    void Disc(engine::Vector3 at, float radius, Rgb color);
    void Ring(engine::Vector3 at, float radius, float thickness, Rgb color);
    // False, with the reason in `error`, when the file cannot be written.
    bool Save(const std::string& path, std::string& error) const;

  private:
    float PixelX(float x) const { return (x - minX_) * scale_ + kMargin; }
    float PixelY(float z) const { return (maxZ_ - z) * scale_ + kMargin; }
    void Plot(int x, int y, Rgb color);
    // Every pixel within `outer` of the point and beyond `inner`.
    void Round(engine::Vector3 at, float inner, float outer, Rgb color);

    static constexpr int kMargin = 12;
    float minX_, maxZ_, scale_;
    int width_, height_;
    std::vector<std::uint8_t> rgba_;
};
