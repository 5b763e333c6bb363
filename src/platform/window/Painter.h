#pragma once
// Drawing on an SDL renderer in screen pixels: filled and outlined shapes, sprites and text. The
// textures that sprites and texts need are made on first use and kept while frames use them;
// EndFrame drops those that the frame did not draw. Main thread only.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/base/Math.h"
#include "platform/ui/TextFit.h"
#include "platform/ui/UiLayout.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_FPoint;
typedef struct _TTF_Font TTF_Font;

namespace engine {

struct Sprite;
struct Texture;

struct Point2 {
    float x = 0, y = 0;
};

class Painter {
  public:
    // Throws std::runtime_error when the font cannot be opened.
    Painter(SDL_Renderer* renderer, std::string fontPath);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    SDL_Renderer* renderer() const { return renderer_; }

    void Clear(Color color);
    // Drawing only inside `rect` until it is set again; nothing: everywhere.
    void SetClip(const std::optional<ScreenRect>& rect);
    void FillRect(const ScreenRect& rect, Color color);
    void OutlineRect(const ScreenRect& rect, Color color, float thickness);
    // A convex polygon, corners in order.
    void FillPolygon(const std::vector<Point2>& corners, Color color);
    void OutlinePolygon(const std::vector<Point2>& corners, Color color);
    void FillCircle(Point2 centre, float radius, Color color);
    // The sprite stretched over `rect`, tinted; only its left `fill` part (0..1) is shown.
    // Returns false when the picture cannot be read (the caller draws a stand-in).
    bool DrawSprite(const Sprite& sprite, const ScreenRect& rect, Color tint, float fill);
    // Where each line of a text stands across its rect.
    enum class Align { Centre, Left };
    // Text in `rect` (lines split at "\n"), `pixelSize` high, fitted in the rect (see TextFit):
    // centred in it, or with each line at its left edge.
    void DrawText(const std::string& text, const ScreenRect& rect, int pixelSize, Color color,
                  Align align = Align::Centre);

    void EndFrame();

    // Between these two, drawing draws nothing: it only adds what would be drawn, and where, to a
    // fingerprint of the frame, so that a frame like the last one need not be drawn again.
    void BeginFingerprint();
    std::uint64_t EndFingerprint();

  private:
    struct CachedTexture {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        bool used = false;
    };
    using TextKey = std::tuple<std::string, int, std::uint32_t>;
    // A picture at the size it is drawn, in whole pixels.
    using SpriteKey = std::tuple<const Texture*, int, int>;
    using FitKey = std::tuple<std::string, int, int, int>;  // text, box width, height, size

    TTF_Font* FontOfSize(int pixelSize);
    // Measured once per text, box and size: a frame draws the same texts as the last.
    const FittedText& Fitted(const std::string& text, const ScreenRect& rect, int pixelSize);
    // The sprite's picture scaled once to `width` x `height`: the software renderer would scale
    // it again at every draw, the dearest part of a frame's UI.
    CachedTexture* SpriteTexture(const Sprite& sprite, int width, int height);
    CachedTexture* TextTexture(const std::string& line, int pixelSize, Color color);
    void SetColor(Color color);
    void SetBlending(std::uint8_t alpha);
    // While fingerprinting: adds these bytes and returns true.
    bool FingerprintBytes(const void* bytes, std::size_t size);
    template <class... T>
    bool Fingerprint(const T&... values) {
        return (FingerprintBytes(&values, sizeof values) && ...);
    }

    SDL_Renderer* renderer_;
    std::string fontPath_;
    std::map<int, TTF_Font*> fonts_;
    // Keyed by the texture object and size; the shared pointer keeps the key alive.
    std::map<SpriteKey, std::pair<std::shared_ptr<const Texture>, CachedTexture>> sprites_;
    std::map<TextKey, CachedTexture> texts_;
    std::map<FitKey, FittedText> fits_;
    bool fingerprinting_ = false;
    std::uint64_t fingerprint_ = 0;
};

}  // namespace engine
