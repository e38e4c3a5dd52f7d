#pragma once
// One OpenGL texture made from an SDL surface. Pixels are stored with premultiplied alpha, which
// keeps the edges of scaled pictures and text free of dark fringes.

#include <SDL.h>
#include <epoxy/gl.h>

#include <cstdint>
#include <vector>

#include "platform/result.h"

namespace hexfront {

// A picture's pixels as the textures hold them: RGBA bytes, rows top to bottom, alpha
// premultiplied.
struct PicturePixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

// Any surface format; the surface is left as it was.
Result<PicturePixels> PremultipliedPixels(SDL_Surface& surface);

class GlTexture {
  public:
    GlTexture() = default;
    ~GlTexture();
    GlTexture(GlTexture&& other) noexcept;
    GlTexture& operator=(GlTexture&& other) noexcept;
    GlTexture(const GlTexture&) = delete;
    GlTexture& operator=(const GlTexture&) = delete;

    static Result<GlTexture> FromSurface(SDL_Surface& surface);
    static GlTexture FromPixels(const PicturePixels& pixels);
    // A transparent texture of that size, to be filled piece by piece with Write.
    static GlTexture Blank(int width, int height);
    // A 1x1 opaque white texture: solid shapes are drawn with it so they share the batch.
    static GlTexture White();

    // Replaces the pixels of the rectangle at (x, y), counted from the top-left corner.
    void Write(int x, int y, const PicturePixels& pixels);

    GLuint Id() const { return id_; }
    int Width() const { return width_; }
    int Height() const { return height_; }

  private:
    GlTexture(GLuint id, int width, int height) : id_(id), width_(width), height_(height) {}
    static GLuint Upload(int width, int height, const void* rgbaPixels);
    void Release();

    GLuint id_ = 0;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace hexfront
