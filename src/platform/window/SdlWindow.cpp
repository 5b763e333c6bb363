/*
 * Opens a desktop window through SDL and settles in the constructor how it draws: through an
 * OpenGL context with a UI layer on top or, where that fails or is not asked for, through SDL's
 * software renderer. From then on sizing, reading back and presenting branch on context_. A frame
 * goes FitUiLayer, drawing through renderer(), ComposeUi, ReadPixels if wanted, then Present.
 */
#include "platform/window/SdlWindow.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/window/UiLayer.h"

namespace engine {

namespace {

// SDL's drivers that open no window anyone can see. Without a display SDL falls back to one of
// them silently, and the game would run unseen; they serve only when asked for by name.
bool ShowsNothing(std::string_view driver) {
    return driver == "offscreen" || driver == "dummy";
}

// Whether SDL_VIDEODRIVER (a driver name, or several separated by commas) names this one.
bool AskedFor(std::string_view driver) {
    const char* hint = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    // For "x11,dummy" the first round compares "x11" and keeps "dummy"; the second finds no comma,
    // compares "dummy" and leaves nothing, which ends the loop. Without a hint it does not run.
    for (std::string_view names = hint ? hint : ""; !names.empty();) {
        const std::size_t comma = names.find(',');
        const std::string name(names.substr(0, comma));
        if (SDL_strcasecmp(name.c_str(), std::string(driver).c_str()) == 0)
            return true;
        names = comma == std::string_view::npos ? "" : names.substr(comma + 1);
    }
    return false;
}

// In the form epoxy_gl_version() returns, ten times the major version plus the minor: 3.3 is 33
// and 4.6 is 46.
constexpr int kGlVersion = 33;

}  // namespace

bool SdlWindow::OpenGl(const Options& options, std::uint32_t flags) {
    // SDL reads these attributes while it creates the window and the context, so they have to be
    // set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    window_ =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         options.width, options.height, flags | SDL_WINDOW_OPENGL);
    if (window_)
        context_ = SDL_GL_CreateContext(window_);
    if (context_ && epoxy_gl_version() < kGlVersion) {
        noThreeD_ = "OpenGL " + std::to_string(epoxy_gl_version()) + " is below 3.3";
    } else if (!context_) {
        noThreeD_ = SDL_GetError();
    } else {
        try {
            // At the display's rate where it has one; the frame pacing holds the rate elsewhere.
            SDL_GL_SetSwapInterval(1);
            ui_ = std::make_unique<UiLayer>();
            ui_->Fit(width(), height());
            return true;
        } catch (const std::exception& e) {
            noThreeD_ = e.what();
        }
    }
    if (context_)
        SDL_GL_DeleteContext(context_);
    context_ = nullptr;
    if (window_)
        SDL_DestroyWindow(window_);
    window_ = nullptr;
    // WindowFrontEnd takes an empty reason to mean that 3D was not asked for, so a failure needs
    // some text.
    if (noThreeD_.empty())
        noThreeD_ = "no OpenGL context";
    return false;
}

SdlWindow::SdlWindow(const Options& options) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        throw std::runtime_error(std::string("no window can be opened: ") + SDL_GetError());
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (ShowsNothing(driver) && !AskedFor(driver)) {
        // The destructor does not run for a constructor that throws, so SDL is shut down by hand
        // here and in the last failure below.
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw std::runtime_error(
            "no window can be opened: there is no display (SDL would draw "
            "unseen with its \"" +
            driver + "\" driver; SDL_VIDEODRIVER=" + driver + " asks for that)");
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | (options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
    if (options.threeD && OpenGl(options, flags))
        return;
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                               SDL_WINDOWPOS_CENTERED, options.width, options.height, flags);
    if (window_)
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        // Copied first, since destroying the window may change SDL's error. A window that failed
        // leaves renderer_ null too, so both failures end here.
        std::string why = SDL_GetError();
        if (window_)
            SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw std::runtime_error("no window can be opened: " + why);
    }
}

SdlWindow::~SdlWindow() {
    // Destroying the layer deletes GL objects, which needs the context. Left to the member's own
    // destruction, it would happen after this body, with the context gone.
    ui_.reset();
    if (context_)
        SDL_GL_DeleteContext(context_);
    if (renderer_)
        SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

SDL_Renderer* SdlWindow::renderer() const {
    return ui_ ? ui_->renderer() : renderer_;
}

int SdlWindow::width() const {
    int w = 0, h = 0;
    if (context_) {
        SDL_GL_GetDrawableSize(window_, &w, &h);
    } else {
        SDL_GetRendererOutputSize(renderer_, &w, &h);
    }
    return w;
}

int SdlWindow::height() const {
    int w = 0, h = 0;
    if (context_) {
        SDL_GL_GetDrawableSize(window_, &w, &h);
    } else {
        SDL_GetRendererOutputSize(renderer_, &w, &h);
    }
    return h;
}

bool SdlWindow::FitUiLayer() {
    return ui_ && ui_->Fit(width(), height());
}

void SdlWindow::ComposeUi() {
    if (ui_)
        ui_->Compose();
}

std::vector<std::uint8_t> SdlWindow::ReadPixels() const {
    const int w = width(), h = height();
    const std::size_t row = static_cast<std::size_t>(w) * 4;
    std::vector<std::uint8_t> rgba(row * static_cast<std::size_t>(h));
    if (context_) {
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        // Has to run before Present: after a swap the back buffer's content is undefined.
        glReadBuffer(GL_BACK);
        glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
        // GL's rows run bottom up.
        std::vector<std::uint8_t> flipped(rgba.size());
        // With h = 720, row 0 of the result comes from row 719 and row 719 from row 0.
        for (int y = 0; y < h; ++y) {
            std::copy_n(rgba.begin() + static_cast<std::ptrdiff_t>(row * (h - 1 - y)), row,
                        flipped.begin() + static_cast<std::ptrdiff_t>(row * y));
        }
        return flipped;
    }
    // SDL's rows already run top down, so nothing is flipped. A failed read gives an empty vector.
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), w * 4) != 0)
        rgba.clear();
    return rgba;
}

void SdlWindow::Present() {
    if (context_) {
        SDL_GL_SwapWindow(window_);
    } else {
        SDL_RenderPresent(renderer_);
    }
}

}  // namespace engine
