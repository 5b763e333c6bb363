#pragma once
// The desktop window and the renderer that draws into it: SDL's software renderer, so the same
// pixels come out on any display server (a virtual one too). Resizable. Main thread only.
#include <cstdint>
#include <string>
#include <vector>

struct SDL_Window;
struct SDL_Renderer;

namespace engine {

class SdlWindow {
  public:
    struct Options {
        std::string title = "Busgame";
        int width = 1280;
        int height = 720;
        // Not shown on the desktop (benchmarks).
        bool hidden = false;
    };

    // Throws std::runtime_error naming what SDL could not do (no display server ...). SDL's
    // offscreen and dummy drivers, which show nothing, are used only when SDL_VIDEODRIVER names
    // them.
    explicit SdlWindow(const Options& options);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    SDL_Window* window() const { return window_; }
    SDL_Renderer* renderer() const { return renderer_; }
    // The drawing area in pixels.
    int width() const;
    int height() const;
    // What has been drawn since the last Present, as RGBA rows top down.
    std::vector<std::uint8_t> ReadPixels() const;
    void Present();

  private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

}  // namespace engine
