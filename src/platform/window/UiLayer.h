#pragma once
// The UI, adverts and alerts over the 3D view: drawn as before by SDL's software renderer, into a
// picture of the window's size that starts each frame see-through, then laid over the GL frame
// in one textured square. The software renderer leaves the picture's colours multiplied by their
// cover (premultiplied), which is how it is blended. Needs the window's GL context current.
#include <memory>

struct SDL_Surface;
struct SDL_Renderer;

namespace engine {

class GlProgram;

class UiLayer {
  public:
    UiLayer();
    ~UiLayer();
    UiLayer(const UiLayer&) = delete;
    UiLayer& operator=(const UiLayer&) = delete;

    // Makes the picture `width` x `height` when it is not; true when it was made anew (whatever
    // drew into the old one must start again with renderer()).
    bool Fit(int width, int height);
    SDL_Renderer* renderer() const { return renderer_; }
    // Lays the picture over the frame in the GL back buffer.
    void Compose();

  private:
    void Free();

    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<GlProgram> program_;
    unsigned texture_ = 0, array_ = 0;
    int width_ = 0, height_ = 0;
};

}  // namespace engine
