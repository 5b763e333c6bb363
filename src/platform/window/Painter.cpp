/*
 * Turns drawing calls into SDL renderer calls or, between BeginFingerprint and EndFingerprint,
 * into a hash of their arguments with nothing drawn. Sprites and text lines come from cached
 * textures that are marked when used; EndFrame frees the unmarked ones and clears the other marks,
 * so it belongs after a frame's last draw. Text is marked only by real drawing, so an EndFrame
 * after a pass that merely fingerprinted frees text textures not drawn since the previous
 * EndFrame.
 */
#include "platform/window/Painter.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/res/Sprite.h"
#include "platform/res/Texture.h"
#include "platform/window/PictureFile.h"

namespace engine {

namespace {

Uint8 Channel(float value) {
    return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255));
}

SDL_Color ToSdl(Color color) {
    return {Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)};
}

// Red lands in the top byte and alpha in the lowest, so opaque red is 0xFF0000FF. Colours that
// round to the same four bytes give the same key and share a text texture.
std::uint32_t Packed(Color color) {
    SDL_Color c = ToSdl(color);
    return (std::uint32_t{c.r} << 24) | (std::uint32_t{c.g} << 16) | (std::uint32_t{c.b} << 8) |
           c.a;
}

SDL_FRect ToSdl(const ScreenRect& rect) {
    return {rect.x, rect.y, rect.width, rect.height};
}

// Enough for every text of a few screens; beyond it the measures start again.
constexpr std::size_t kMaxFits = 512;

}  // namespace

Painter::Painter(SDL_Renderer* renderer, std::string fontPath)
    : renderer_(renderer), fontPath_(std::move(fontPath)) {
    if (!TTF_WasInit() && TTF_Init() != 0)
        throw std::runtime_error(std::string("fonts cannot be drawn: ") + TTF_GetError());
    // Opening one size now makes a bad font path fail here instead of at the first text; the font
    // stays in fonts_ for later use.
    if (!FontOfSize(14))
        throw std::runtime_error("font " + fontPath_ + " cannot be opened: " + TTF_GetError());
}

// Must run while the renderer and SDL_ttf are still up, since the textures and fonts freed here
// depend on them. The renderer itself is only borrowed.
Painter::~Painter() {
    for (auto& [key, entry] : sprites_) {
        if (entry.second.texture)
            SDL_DestroyTexture(entry.second.texture);
    }
    for (auto& [key, cached] : texts_)
        SDL_DestroyTexture(cached.texture);
    for (auto& [size, font] : fonts_)
        TTF_CloseFont(font);
}

void Painter::SetColor(Color color) {
    SDL_Color c = ToSdl(color);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SetBlending(c.a);
}

void Painter::SetBlending(std::uint8_t alpha) {
    // An opaque colour looks the same unblended, and the software renderer then fills whole spans
    // at once instead of blending pixel by pixel.
    SDL_SetRenderDrawBlendMode(renderer_, alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
}

void Painter::Clear(Color color) {
    if (fingerprinting_ && Fingerprint(color))
        return;
    SetColor(color);
    SDL_RenderClear(renderer_);
}

void Painter::SetClip(const std::optional<ScreenRect>& rect) {
    if (fingerprinting_ && Fingerprint(rect.has_value()) &&
        Fingerprint(rect.value_or(ScreenRect{})))
        return;
    if (!rect) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    // The position loses its fraction while the size rounds to the nearest pixel: x 10.7 and width
    // 20.5 give 10 and 21.
    const SDL_Rect r{static_cast<int>(rect->x), static_cast<int>(rect->y),
                     static_cast<int>(rect->width + 0.5f), static_cast<int>(rect->height + 0.5f)};
    SDL_RenderSetClipRect(renderer_, &r);
}

void Painter::FillRect(const ScreenRect& rect, Color color) {
    if (fingerprinting_ && Fingerprint(rect, color))
        return;
    SetColor(color);
    SDL_FRect r = ToSdl(rect);
    SDL_RenderFillRectF(renderer_, &r);
}

void Painter::OutlineRect(const ScreenRect& rect, Color color, float thickness) {
    if (fingerprinting_ && Fingerprint(rect, color, thickness))
        return;
    // At most half of either side, so that opposite strips cannot overlap: a 100 x 40 rect with
    // thickness 30 gets strips of 20.
    const float t = std::min({thickness, rect.width / 2, rect.height / 2});
    FillRect({rect.x, rect.y, rect.width, t}, color);
    FillRect({rect.x, rect.y + rect.height - t, rect.width, t}, color);
    // The side strips start below the top one and stop above the bottom one, so a translucent
    // colour is blended once at the corners and not twice.
    FillRect({rect.x, rect.y + t, t, rect.height - 2 * t}, color);
    FillRect({rect.x + rect.width - t, rect.y + t, t, rect.height - 2 * t}, color);
}

void Painter::FillPolygon(const std::vector<Point2>& corners, Color color) {
    if (fingerprinting_ && FingerprintBytes(corners.data(), corners.size() * sizeof(Point2)) &&
        Fingerprint(color))
        return;
    if (corners.size() < 3)
        return;
    const SDL_Color c = ToSdl(color);
    // Without a texture, SDL_RenderGeometry takes its colours from the vertices but its blend mode
    // from the renderer, so only the blending is set.
    SetBlending(c.a);
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(corners.size());
    for (const Point2& p : corners)
        vertices.push_back({{p.x, p.y}, c, {0, 0}});
    // A fan of triangles round corner 0, which is why the shape must be convex: five corners give
    // 0 1 2, 0 2 3 and 0 3 4, nine indices.
    std::vector<int> indices;
    indices.reserve((corners.size() - 2) * 3);
    for (int i = 1; i + 1 < static_cast<int>(corners.size()); ++i)
        indices.insert(indices.end(), {0, i, i + 1});
    SDL_RenderGeometry(renderer_, nullptr, vertices.data(), static_cast<int>(vertices.size()),
                       indices.data(), static_cast<int>(indices.size()));
}

void Painter::OutlinePolygon(const std::vector<Point2>& corners, Color color) {
    if (fingerprinting_ && FingerprintBytes(corners.data(), corners.size() * sizeof(Point2)) &&
        Fingerprint(color))
        return;
    if (corners.size() < 2)
        return;
    SetColor(color);
    std::vector<SDL_FPoint> points;
    for (const Point2& p : corners)
        points.push_back({p.x, p.y});
    points.push_back(points.front());
    SDL_RenderDrawLinesF(renderer_, points.data(), static_cast<int>(points.size()));
}

// Needs no fingerprint of its own, since FillPolygon hashes the corners worked out here. Radius 5
// gives 8 corners, 20 gives 20 and 100 gives 32.
void Painter::FillCircle(Point2 centre, float radius, Color color) {
    // Enough corners that the outline looks round at its size, and no more.
    const int count = std::clamp(static_cast<int>(radius), 8, 32);
    std::vector<Point2> corners;
    corners.reserve(count);
    for (int i = 0; i < count; ++i) {
        const float angle = 2 * 3.14159265f * static_cast<float>(i) / static_cast<float>(count);
        corners.push_back(
            {centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)});
    }
    FillPolygon(corners, color);
}

// A failure is stored too, as an entry with a null texture, so an unreadable picture is not read
// and logged again at this size while frames keep asking for it. The returned pointer holds until
// EndFrame erases the entry; adding others does not move it, as std::map nodes stay put.
Painter::CachedTexture* Painter::SpriteTexture(const Sprite& sprite, int width, int height) {
    const SpriteKey key{sprite.texture.get(), width, height};
    auto found = sprites_.find(key);
    if (found == sprites_.end()) {
        CachedTexture cached;
        const Texture& picture = *sprite.texture;
        if (auto pixels = PixelsOf(picture)) {
            // SDL only reads the pixels while the texture is made from them.
            SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
                const_cast<std::uint8_t*>(pixels.get()), picture.width, picture.height, 32,
                picture.width * 4, SDL_PIXELFORMAT_RGBA32);
            SDL_Surface* scaled = nullptr;
            if (surface && (width != picture.width || height != picture.height)) {
                // Nearest pixel, as the renderer itself scales.
                scaled =
                    SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
                // Copies alpha as it is; blending would mix the picture into the empty target
                // instead.
                SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_NONE);
                if (scaled && SDL_BlitScaled(surface, nullptr, scaled, nullptr) != 0) {
                    SDL_FreeSurface(scaled);
                    scaled = nullptr;
                }
            }
            if (SDL_Surface* drawn = scaled ? scaled : surface) {
                cached.texture = SDL_CreateTextureFromSurface(renderer_, drawn);
                cached.width = drawn->w;
                cached.height = drawn->h;
            }
            SDL_FreeSurface(scaled);
            SDL_FreeSurface(surface);
        }
        found = sprites_.emplace(key, std::pair{sprite.texture, cached}).first;
    }
    found->second.second.used = true;
    return found->second.second.texture ? &found->second.second : nullptr;
}

bool Painter::DrawSprite(const Sprite& sprite, const ScreenRect& rect, Color tint, float fill) {
    const auto width = static_cast<int>(std::lround(rect.width));
    const auto height = static_cast<int>(std::lround(rect.height));
    if (width < 1 || height < 1)
        return static_cast<bool>(PixelsOf(*sprite.texture));  // nothing to see
    if (const Sprite* which = &sprite; fingerprinting_ && Fingerprint(which, rect, tint, fill))
        return SpriteTexture(sprite, width, height) != nullptr;
    CachedTexture* cached = SpriteTexture(sprite, width, height);
    if (!cached)
        return false;
    fill = std::clamp(fill, 0.0f, 1.0f);
    const SDL_Color c = ToSdl(tint);
    // Set at each draw, because draws with different tints share one texture.
    SDL_SetTextureColorMod(cached->texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(cached->texture, c.a);
    // Pixel for pixel: no scaling left to do.
    SDL_Rect source{0, 0, static_cast<int>(std::lround(cached->width * fill)), cached->height};
    SDL_FRect dest{rect.x, rect.y, static_cast<float>(source.w), static_cast<float>(source.h)};
    if (source.w > 0)
        SDL_RenderCopyF(renderer_, cached->texture, &source, &dest);
    return true;
}

// Sizes outside 4 to 400 share the font at the nearer limit. A font that fails to open is not
// remembered, so the next call tries again.
TTF_Font* Painter::FontOfSize(int pixelSize) {
    pixelSize = std::clamp(pixelSize, 4, 400);
    auto found = fonts_.find(pixelSize);
    if (found != fonts_.end())
        return found->second;
    TTF_Font* font = TTF_OpenFont(fontPath_.c_str(), pixelSize);
    if (font)
        fonts_.emplace(pixelSize, font);
    return font;
}

// The colour is part of the key because it is rendered into the pixels. Null means the font, the
// rendering or the texture failed; nothing is stored then, so a later call tries again.
Painter::CachedTexture* Painter::TextTexture(const std::string& line, int pixelSize, Color color) {
    TextKey key{line, pixelSize, Packed(color)};
    auto found = texts_.find(key);
    if (found == texts_.end()) {
        TTF_Font* font = FontOfSize(pixelSize);
        SDL_Surface* surface =
            font ? TTF_RenderUTF8_Blended(font, line.c_str(), ToSdl(color)) : nullptr;
        if (!surface)
            return nullptr;
        CachedTexture cached{SDL_CreateTextureFromSurface(renderer_, surface), surface->w,
                             surface->h, false};
        SDL_FreeSurface(surface);
        if (!cached.texture)
            return nullptr;
        found = texts_.emplace(std::move(key), cached).first;
    }
    found->second.used = true;
    return &found->second;
}

// The key rounds the box to whole pixels, so widths 100.2 and 100.4 share whichever fit came
// first. Use the returned reference before fitting another text, as that call may empty the map.
const FittedText& Painter::Fitted(const std::string& text, const ScreenRect& rect, int pixelSize) {
    FitKey key{text, static_cast<int>(std::lround(rect.width)),
               static_cast<int>(std::lround(rect.height)), pixelSize};
    auto found = fits_.find(key);
    if (found != fits_.end())
        return found->second;
    if (fits_.size() >= kMaxFits)
        fits_.clear();
    auto width = [this](const std::string& line, int size) {
        int w = 0, h = 0;
        TTF_Font* font = FontOfSize(size);
        if (!font || line.empty() || TTF_SizeUTF8(font, line.c_str(), &w, &h) != 0)
            return 0.0f;
        return static_cast<float>(w);
    };
    auto lineHeight = [this](int size) {
        TTF_Font* font = FontOfSize(size);
        return font ? static_cast<float>(TTF_FontLineSkip(font)) : 0.0f;
    };
    FittedText fitted = TextFit::Fit(text, rect.width, rect.height, pixelSize, width, lineHeight);
    return fits_.emplace(std::move(key), std::move(fitted)).first->second;
}

void Painter::DrawText(const std::string& text, const ScreenRect& rect, int pixelSize, Color color,
                       Align align) {
    if (fingerprinting_ && FingerprintBytes(text.data(), text.size()) &&
        Fingerprint(rect, pixelSize, color, align))
        return;
    if (text.empty() || pixelSize <= 0 || color.a <= 0)
        return;
    const FittedText& fitted = Fitted(text, rect, pixelSize);
    const std::vector<std::string>& lines = fitted.lines;
    // From here on the size is the fitted one, so that the line height and the textures agree with
    // the lines chosen.
    pixelSize = fitted.pixelSize;
    TTF_Font* font = FontOfSize(pixelSize);
    if (!font)
        return;
    const float lineHeight = static_cast<float>(TTF_FontLineSkip(font));
    // The block of lines is centred vertically under either alignment: three lines of 20 in a rect
    // 100 high start 20 below its top.
    float y = rect.y + (rect.height - lineHeight * static_cast<float>(lines.size())) / 2;
    for (const std::string& line : lines) {
        if (CachedTexture* cached = line.empty() ? nullptr : TextTexture(line, pixelSize, color)) {
            const auto width = static_cast<float>(cached->width);
            const float x = align == Align::Left ? rect.x : rect.x + (rect.width - width) / 2;
            SDL_FRect dest{x, y, width, static_cast<float>(cached->height)};
            SDL_RenderCopyF(renderer_, cached->texture, nullptr, &dest);
        }
        y += lineHeight;
    }
}

// Returns true in every case, so that callers can chain it with && in the test that skips drawing.
// Each byte builds on the hash so far, which makes the order of calls count.
bool Painter::FingerprintBytes(const void* bytes, std::size_t size) {
    // FNV-1a: quick, and a frame differs from the last in more than a colliding byte or two.
    const auto* p = static_cast<const unsigned char*>(bytes);
    for (std::size_t i = 0; i < size; ++i)
        fingerprint_ = (fingerprint_ ^ p[i]) * 1099511628211ull;
    return true;
}

// Starts from the same value each time, so two passes with equal calls end in equal fingerprints.
void Painter::BeginFingerprint() {
    fingerprinting_ = true;
    fingerprint_ = 14695981039346656037ull;
}

std::uint64_t Painter::EndFingerprint() {
    fingerprinting_ = false;
    return fingerprint_;
}

void Painter::EndFrame() {
    for (auto it = texts_.begin(); it != texts_.end();) {
        if (!it->second.used) {
            SDL_DestroyTexture(it->second.texture);
            it = texts_.erase(it);
        } else {
            it->second.used = false;
            ++it;
        }
    }
    for (auto it = sprites_.begin(); it != sprites_.end();) {
        if (!it->second.second.used) {
            if (it->second.second.texture)
                SDL_DestroyTexture(it->second.second.texture);
            it = sprites_.erase(it);
        } else {
            it->second.second.used = false;
            ++it;
        }
    }
}

}  // namespace engine
