#pragma once
// The desktop window. With `threeD` it holds an OpenGL 3.3 core context (vsync where the display
// has it) for the 3D view, and the UI is drawn by SDL's software renderer into a layer laid over
// each GL frame (see UiLayer). Where no such context can be made, or without `threeD`, the window
// draws with SDL's software renderer alone, so the same pixels come out on any display server (a
// virtual one too), and why there is no 3D is kept in noThreeD(). Resizable. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct SDL_Window;
struct SDL_Renderer;

namespace engine {

class UiLayer;

class SdlWindow {
  public:
    struct Options {
        std::string title = "Busgame";
        int width = 1280;
        int height = 720;
        // Not shown on the desktop (benchmarks).
        bool hidden = false;
        // Try for the OpenGL context of the 3D view.
        bool threeD = true;
    };

    // Throws std::runtime_error naming what SDL could not do (no display server ...). SDL's
    // offscreen and dummy drivers, which show nothing, are used only when SDL_VIDEODRIVER names
    // them.
    explicit SdlWindow(const Options& options);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    SDL_Window* window() const { return window_; }
    // What 2D drawing goes to: the UI layer's renderer with a GL context, else the window's.
    SDL_Renderer* renderer() const;
    bool threeD() const { return context_ != nullptr; }
    // Why the window has no GL context; empty when it has one or none was asked for.
    const std::string& noThreeD() const { return noThreeD_; }
    // The drawing area in pixels.
    int width() const;
    int height() const;
    // With a GL context, before drawing a frame: the UI layer takes the window's size. True when
    // it was made anew, so that renderer() changed.
    bool FitUiLayer();
    // With a GL context, after drawing the UI: lays it over the GL frame.
    void ComposeUi();
    // What has been drawn since the last Present, as RGBA rows top down.
    std::vector<std::uint8_t> ReadPixels() const;
    void Present();

  private:
    // False, with the reason in noThreeD_, when no 3.3 core context can be made.
    bool OpenGl(const Options& options, std::uint32_t flags);

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    void* context_ = nullptr;  // SDL_GLContext
    std::unique_ptr<UiLayer> ui_;
    std::string noThreeD_;
};

}  // namespace engine
