#pragma once
// A painter over an off-screen surface, for reading back drawn pixels without a display.
#include <SDL.h>

#include <array>
#include <memory>

#include "platform/window/Painter.h"
#include "platform/window/WindowFrontEnd.h"

namespace testing_support {

class SurfacePainter {
  public:
    SurfacePainter(int width, int height)
        : surface_(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32)),
          renderer_(SDL_CreateSoftwareRenderer(surface_)),
          painter_(
              std::make_unique<engine::Painter>(renderer_, engine::WindowFrontEnd::kFontPath)) {}
    ~SurfacePainter() {
        painter_.reset();
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
    }
    engine::Painter& painter() { return *painter_; }
    int width() const { return surface_->w; }
    int height() const { return surface_->h; }

    // Red, green, blue of a pixel, 0..255.
    std::array<int, 3> At(int x, int y) const {
        SDL_RenderFlush(renderer_);
        const auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
        const Uint8* p = row + x * 4;
        return {p[0], p[1], p[2]};
    }

  private:
    SDL_Surface* surface_;
    SDL_Renderer* renderer_;
    std::unique_ptr<engine::Painter> painter_;
};

// The colour as 0..255 channels, for comparing with drawn pixels.
inline std::array<int, 3> Rgb(engine::Color c) {
    auto channel = [](float v) { return static_cast<int>(v * 255 + 0.5f); };
    return {channel(c.r), channel(c.g), channel(c.b)};
}

}  // namespace testing_support
