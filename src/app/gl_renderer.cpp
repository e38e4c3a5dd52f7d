/*
 * Draws a frame either straight into the window or, when grey scale is wanted, into an off-screen
 * texture that is then filtered into the window. BeginScene makes that choice and FinishFrame
 * reads it back from whether a scene framebuffer exists, so the two must be called as a pair
 * around the drawing. The filter's program and the scene buffer are made on demand; the program is
 * then kept, while the buffer is dropped as soon as a frame does without it. SaveScreenshot reads
 * the window's back buffer, which must still hold the finished frame. A current OpenGL context is
 * needed throughout, destruction included.
 */
#include "app/gl_renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "platform/log.h"

namespace hexfront {
namespace {

// One triangle that covers the whole screen, made from the vertex number alone.
constexpr const char* kPostVertexShader = R"(#version 330 core
out vec2 vTexCoord;
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vTexCoord = corner;
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

// The grey value weighs the channels by how bright they look, and uGrayscale blends towards it.
// Pure red has luma 0.299, so at strength 0.5 it becomes about (0.65, 0.15, 0.15).
constexpr const char* kPostFragmentShader = R"(#version 330 core
in vec2 vTexCoord;
uniform sampler2D uScene;
uniform float uGrayscale;
out vec4 fragColour;
void main() {
    vec3 colour = texture(uScene, vTexCoord).rgb;
    float luma = dot(colour, vec3(0.299, 0.587, 0.114));
    fragColour = vec4(mix(colour, vec3(luma), clamp(uGrayscale, 0.0, 1.0)), 1.0);
}
)";

}  // namespace

Result<GlRenderer> GlRenderer::Create() {
    // Core profile draws nothing without a vertex array, even one with no attributes.
    GLuint emptyVertexArray = 0;
    glGenVertexArrays(1, &emptyVertexArray);
    return GlRenderer(emptyVertexArray);
}

GlRenderer::GlRenderer(GLuint emptyVertexArray) : emptyVertexArray_(emptyVertexArray) {}

// The filter's program is built the first time the filter is on: most players never turn it on,
// and with the software renderer every program built costs start-up time and memory.
bool GlRenderer::FilterReady() {
    if (post_.Id() != 0) {
        return true;
    }
    // A failed build is remembered, so the shaders are not compiled and the error not logged again
    // on every frame.
    if (postFailed_) {
        return false;
    }
    Result<GlProgram> built =
        GlProgram::Build("screen filter", kPostVertexShader, kPostFragmentShader);
    if (!built) {
        postFailed_ = true;
        Log::Error("The grey-scale filter cannot be drawn, the screen stays in colour: " +
                   built.error());
        return false;
    }
    post_ = std::move(built).value();
    // The location is looked up once here and stays valid as long as the program is not linked
    // again.
    strengthUniform_ = post_.Uniform("uGrayscale");
    glUseProgram(post_.Id());
    // Texture unit 0 matches the GL_TEXTURE0 that FinishFrame binds the scene to. The value is
    // stored in the program, so setting it once is enough, but the program must be in use while it
    // is set.
    glUniform1i(post_.Uniform("uScene"), 0);
    glUseProgram(0);
    return true;
}

// The OpenGL names are taken over and zeroed in `other`, whose destructor then deletes nothing.
// sceneSize_ is reset along with them, so that it does not describe a buffer `other` no longer
// has.
GlRenderer::GlRenderer(GlRenderer&& other) noexcept
    : post_(std::move(other.post_)),
      strengthUniform_(other.strengthUniform_),
      postFailed_(other.postFailed_),
      emptyVertexArray_(std::exchange(other.emptyVertexArray_, 0)),
      sceneFramebuffer_(std::exchange(other.sceneFramebuffer_, 0)),
      sceneTexture_(std::exchange(other.sceneTexture_, 0)),
      sceneSize_(std::exchange(other.sceneSize_, {})),
      drawnSize_(other.drawnSize_),
      grayscale_(other.grayscale_) {}

GlRenderer::~GlRenderer() {
    ReleaseScene();
    if (emptyVertexArray_ != 0) {
        glDeleteVertexArrays(1, &emptyVertexArray_);
    }
}

// Can be called repeatedly, as names that are already 0 are skipped. Clearing sceneSize_ makes the
// next filtered frame build a new buffer, since a valid drawable never equals 0 x 0.
void GlRenderer::ReleaseScene() {
    if (sceneFramebuffer_ != 0) {
        glDeleteFramebuffers(1, &sceneFramebuffer_);
        sceneFramebuffer_ = 0;
    }
    if (sceneTexture_ != 0) {
        glDeleteTextures(1, &sceneTexture_);
        sceneTexture_ = 0;
    }
    sceneSize_ = {};
}

Status GlRenderer::ResizeScene(PixelSize drawable) {
    ReleaseScene();
    glGenTextures(1, &sceneTexture_);
    glBindTexture(GL_TEXTURE_2D, sceneTexture_);
    // The null pointer reserves storage without filling it; BeginScene clears the buffer before
    // anything is drawn.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, drawable.width, drawable.height, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, nullptr);
    // Same size as the window, so the copy is one texel per pixel.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, 0);
    glGenFramebuffers(1, &sceneFramebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, sceneFramebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, sceneTexture_, 0);
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // On failure everything is released, so sceneFramebuffer_ is 0 again and the next filtered
    // BeginScene makes a fresh attempt.
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        ReleaseScene();
        return Status::Failure("the off-screen scene buffer of " + std::to_string(drawable.width) +
                               "x" + std::to_string(drawable.height) + " cannot be made (status " +
                               std::to_string(status) + ")");
    }
    // Recorded only on success, because BeginScene takes a matching size to mean that the buffer
    // is usable.
    sceneSize_ = drawable;
    return Status::Ok();
}

Status GlRenderer::BeginScene(PixelSize drawable, float grayscale, float red, float green,
                              float blue) {
    // This also keeps zero sizes away from ResizeScene and leaves drawnSize_ at the last frame
    // that had an area.
    if (drawable.width <= 0 || drawable.height <= 0) {
        return Status::Failure("the window has no drawable area");
    }
    grayscale_ = std::clamp(grayscale, 0.0f, 1.0f);
    drawnSize_ = drawable;
    // The strength is tested first, so FilterReady builds nothing while the filter is off. If the
    // build failed, the frame takes the same direct path and stays in colour.
    if (grayscale_ <= 0.0f || !FilterReady()) {
        ReleaseScene();  // nothing to filter: the window is drawn into directly
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    } else {
        if (!(drawable == sceneSize_)) {
            if (Status made = ResizeScene(drawable); !made) {
                return made;
            }
        }
        glBindFramebuffer(GL_FRAMEBUFFER, sceneFramebuffer_);
    }
    // The viewport is context state that does not follow the framebuffer or the window size, so it
    // is set for every frame.
    glViewport(0, 0, drawable.width, drawable.height);
    glClearColor(red, green, blue, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    return Status::Ok();
}

void GlRenderer::FinishFrame() {
    // BeginScene's direct path releases the buffer, so a zero name means there is nothing to copy.
    if (sceneFramebuffer_ == 0) {
        return;  // drawn straight into the window
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, sceneSize_.width, sceneSize_.height);
    // The copy must replace the window's pixels, not mix with them. Blending stays off afterwards,
    // so code that needs it has to enable it again.
    glDisable(GL_BLEND);
    glUseProgram(post_.Id());
    glUniform1f(strengthUniform_, grayscale_);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, sceneTexture_);
    glBindVertexArray(emptyVertexArray_);
    // Vertices 0, 1 and 2 land at (-1, -1), (3, -1) and (-1, 3). The part inside the window is the
    // whole screen, with texture coordinates from 0 to 1.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    glBindTexture(GL_TEXTURE_2D, 0);
    glUseProgram(0);
}

Status GlRenderer::SaveScreenshot(const std::filesystem::path& file) const {
    const int width = drawnSize_.width;
    const int height = drawnSize_.height;
    if (width <= 0 || height <= 0) {
        return Status::Failure("nothing has been drawn yet");
    }
    // Four bytes per pixel make each row a multiple of 4, so the pack alignment of 4 below adds no
    // padding and the rows lie end to end.
    const auto rowBytes = static_cast<std::size_t>(width) * 4;
    std::vector<std::uint8_t> pixels(rowBytes * static_cast<std::size_t>(height));
    // Framebuffer 0 is the window, and its back buffer holds the frame that has not been presented
    // yet.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
        return Status::Failure(std::string("cannot hold the screenshot: ") + SDL_GetError());
    }
    // OpenGL's rows run bottom to top, a PNG's top to bottom.
    auto* target = static_cast<std::uint8_t*>(surface->pixels);
    for (int row = 0; row < height; ++row) {
        // With a height of 3, row 0 of the picture comes from row 2 of the buffer. The target
        // steps by the surface's pitch, which may be wider than rowBytes.
        const std::uint8_t* source =
            pixels.data() + rowBytes * static_cast<std::size_t>(height - 1 - row);
        std::memcpy(
            target + static_cast<std::size_t>(row) * static_cast<std::size_t>(surface->pitch),
            source, rowBytes);
    }
    const int saved = IMG_SavePNG(surface, file.c_str());
    // Freed before the result is checked, so both outcomes release it.
    SDL_FreeSurface(surface);
    if (saved != 0) {
        return Status::Failure("cannot write the screenshot " + file.string() + ": " +
                               IMG_GetError());
    }
    return Status::Ok();
}

}  // namespace hexfront
