/*
 * Keeps a picture in memory that SDL's software renderer draws into, and a GL texture that carries
 * it to the screen. Fit gives both their size and must have run before Compose, since the
 * constructor makes no surface or renderer. Compose copies the pixels up and blends them over the
 * frame.
 */
#include "platform/window/UiLayer.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <stdexcept>
#include <string>

#include "platform/window/GlProgram.h"

namespace engine {

namespace {

// A square over the whole window from four corners made in the shader: no buffer needed.
const char* kVertexShader = R"(#version 330 core
out vec2 vUv;
void main() {
    vec2 corner = vec2(float(gl_VertexID & 1), float((gl_VertexID >> 1) & 1));
    vUv = vec2(corner.x, 1.0 - corner.y);
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* kFragmentShader = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uLayer;
out vec4 outColor;
void main() {
    outColor = texture(uLayer, vUv);
}
)";

}  // namespace

UiLayer::UiLayer() : program_(std::make_unique<GlProgram>(kVertexShader, kFragmentShader)) {
    // A core profile refuses to draw without a bound vertex array, even when the shader reads no
    // attributes.
    glGenVertexArrays(1, &array_);
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    // GL's default filter wants mipmaps; with none, the texture would count as incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

UiLayer::~UiLayer() {
    Free();
    glDeleteTextures(1, &texture_);
    glDeleteVertexArrays(1, &array_);
}

void UiLayer::Free() {
    if (renderer_)
        SDL_DestroyRenderer(renderer_);
    if (surface_)
        SDL_FreeSurface(surface_);
    renderer_ = nullptr;
    surface_ = nullptr;
}

bool UiLayer::Fit(int width, int height) {
    if (surface_ && width == width_ && height == height_)
        return false;
    Free();
    width_ = width > 0 ? width : 1;
    height_ = height > 0 ? height : 1;
    // Red, green, blue, alpha bytes in memory: what GL reads as RGBA.
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface_)
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_)
        throw std::runtime_error(std::string("the UI layer cannot be made: ") + SDL_GetError());
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 nullptr);
    return true;
}

void UiLayer::Compose() {
    glBindTexture(GL_TEXTURE_2D, texture_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // Row length counts pixels while pitch counts bytes, 4 to a pixel. It goes back to 0
    // afterwards so that other uploads do not inherit it.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, surface_->pitch / 4);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE,
                    surface_->pixels);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glViewport(0, 0, width_, height_);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // A half-covered red pixel is stored as (0.5, 0, 0, 0.5); over blue it gives (0.5, 0, 0.5).
    // GL_SRC_ALPHA would weaken the red again, to 0.25.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    program_->Use();
    glActiveTexture(GL_TEXTURE0);
    glUniform1i(program_->Uniform("uLayer"), 0);
    glBindVertexArray(array_);
    // Vertices 0 to 3 become the corners (0,0), (1,0), (0,1) and (1,1), two triangles in a strip.
    // The bottom corners read v = 1, the surface's last row, as its rows run top down.
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    glDisable(GL_BLEND);
}

}  // namespace engine
