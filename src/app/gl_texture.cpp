/*
 * Converts SDL surfaces to premultiplied RGBA bytes and keeps them in OpenGL textures. FromSurface
 * runs PremultipliedPixels and passes the outcome to FromPixels, while the other makers hand
 * Upload their own bytes; Write later replaces part of an existing texture. The conversion is
 * plain memory work, but whatever touches a texture, its destructor included, needs a current
 * OpenGL context.
 */
#include "app/gl_texture.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace hexfront {

GlTexture::~GlTexture() {
    Release();
}

// The source is left with id 0, so its destructor does not delete the texture taken from it.
GlTexture::GlTexture(GlTexture&& other) noexcept
    : id_(std::exchange(other.id_, 0)),
      width_(std::exchange(other.width_, 0)),
      height_(std::exchange(other.height_, 0)) {}

GlTexture& GlTexture::operator=(GlTexture&& other) noexcept {
    if (this != &other) {
        Release();
        id_ = std::exchange(other.id_, 0);
        width_ = std::exchange(other.width_, 0);
        height_ = std::exchange(other.height_, 0);
    }
    return *this;
}

// Leaves the width and height alone; move assignment overwrites them right afterwards.
void GlTexture::Release() {
    if (id_ != 0) {
        glDeleteTextures(1, &id_);
        id_ = 0;
    }
}

GLuint GlTexture::Upload(int width, int height, const void* rgbaPixels) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    // Pixel store settings are shared by the whole context, so both are set here in case other
    // code changed them. A row length of 0 means the rows are packed to the given width.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 rgbaPixels);
    // OpenGL's default minifying filter expects mipmaps. None are made here, so without this line
    // the texture would be incomplete and could not be sampled properly.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, 0);
    return id;
}

Result<PicturePixels> PremultipliedPixels(SDL_Surface& surface) {
    if (surface.w <= 0 || surface.h <= 0) {
        return Result<PicturePixels>::Failure("the picture is empty");
    }
    // Converting to RGBA bytes first lets palette and colour-keyed surfaces through as well.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (rgba == nullptr) {
        return Result<PicturePixels>::Failure(std::string("cannot convert the picture: ") +
                                              SDL_GetError());
    }
    // The result has no gaps between rows, whereas SDL may pad its own. Source rows therefore step
    // by pitch and target rows by rowBytes.
    const auto rowBytes = static_cast<std::size_t>(rgba->w) * 4;
    PicturePixels pixels{rgba->w, rgba->h, {}};
    pixels.rgba.resize(rowBytes * static_cast<std::size_t>(rgba->h));
    for (int row = 0; row < rgba->h; ++row) {
        const auto* source = static_cast<const std::uint8_t*>(rgba->pixels) +
                             static_cast<std::size_t>(row) * static_cast<std::size_t>(rgba->pitch);
        std::uint8_t* target = pixels.rgba.data() + static_cast<std::size_t>(row) * rowBytes;
        for (std::size_t i = 0; i < rowBytes; i += 4) {
            const unsigned alpha = source[i + 3];
            for (std::size_t c = 0; c < 3; ++c) {
                // Adding 127 rounds to the nearest value instead of down: 200 at alpha 128 gives
                // (25600 + 127) / 255 = 100. Alpha 255 leaves a colour unchanged and alpha 0 turns
                // it to 0.
                target[i + c] = static_cast<std::uint8_t>((source[i + c] * alpha + 127) / 255);
            }
            target[i + 3] = static_cast<std::uint8_t>(alpha);
        }
    }
    SDL_FreeSurface(rgba);
    return pixels;
}

Result<GlTexture> GlTexture::FromSurface(SDL_Surface& surface) {
    Result<PicturePixels> pixels = PremultipliedPixels(surface);
    if (!pixels) {
        return Result<GlTexture>::Failure(pixels.error());
    }
    return FromPixels(*pixels);
}

// `pixels.rgba` must hold width * height * 4 bytes, because OpenGL reads that many without knowing
// the vector's size.
GlTexture GlTexture::FromPixels(const PicturePixels& pixels) {
    return GlTexture(Upload(pixels.width, pixels.height, pixels.rgba.data()), pixels.width,
                     pixels.height);
}

GlTexture GlTexture::Blank(int width, int height) {
    // Real zeros are uploaded because a null pointer would leave the contents undefined. Zero
    // colour with zero alpha is also the premultiplied form of transparent.
    const std::vector<std::uint8_t> clear(
        static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0);
    return GlTexture(Upload(width, height, clear.data()), width, height);
}

// The rectangle must lie inside the texture, or OpenGL rejects the call and changes nothing. Rows
// are stored top first, so y = 0 is the picture's top row.
void GlTexture::Write(int x, int y, const PicturePixels& pixels) {
    glBindTexture(GL_TEXTURE_2D, id_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, pixels.width, pixels.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    pixels.rgba.data());
    glBindTexture(GL_TEXTURE_2D, 0);
}

GlTexture GlTexture::White() {
    const std::uint8_t white[4] = {255, 255, 255, 255};
    return GlTexture(Upload(1, 1, white), 1, 1);
}

}  // namespace hexfront
