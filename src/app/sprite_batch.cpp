/*
 * Draws tinted, textured rectangles through OpenGL, gathering them in memory and sending them in
 * batches. The draw methods end in DrawRegion, which has Use settle the texture and then pushes
 * six vertices; Flush copies the pending ones into a streaming buffer and issues one draw call.
 * Begin sets the program, blending and bindings that Flush relies on, so drawing and SetClip
 * belong between Begin and End, with the GL context current. Rectangles are drawn in the order
 * they were added, since only neighbours with the same texture are merged.
 */
#include "app/sprite_batch.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <utility>

namespace hexfront {
namespace {

// Turns window units into clip space and flips y, as OpenGL's axis points up. In an 800 x 600
// view, (400, 0) becomes (0, 1), the middle of the top edge.
constexpr const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aTexCoord;
layout(location = 2) in vec4 aColour;
uniform vec2 uViewSize;
out vec2 vTexCoord;
out vec4 vColour;
void main() {
    vec2 ndc = vec2(aPosition.x / uViewSize.x * 2.0 - 1.0, 1.0 - aPosition.y / uViewSize.y * 2.0);
    gl_Position = vec4(ndc, 0.0, 1.0);
    vTexCoord = aTexCoord;
    // Textures hold premultiplied alpha, so the tint is premultiplied too.
    vColour = vec4(aColour.rgb * aColour.a, aColour.a);
}
)";

constexpr const char* kFragmentShader = R"(#version 330 core
in vec2 vTexCoord;
in vec4 vColour;
uniform sampler2D uTexture;
out vec4 fragColour;
void main() {
    fragColour = texture(uTexture, vTexCoord) * vColour;
}
)";

// Beyond this a frame's vertices go out in several calls rather than one huge buffer.
constexpr std::size_t kMaxVerticesPerCall = 6 * 8192;
// The vertex buffer the calls write into one after the other, room for a few full calls. Only
// when it is full is it given up for fresh memory, so the driver neither waits for the calls
// still reading it nor makes new memory for every call.
constexpr std::size_t kStreamVertices = 2 * kMaxVerticesPerCall;

}  // namespace

Result<SpriteBatch> SpriteBatch::Create() {
    // Building the program comes first, so a failure returns before there are any buffer objects
    // to release.
    Result<GlProgram> program = GlProgram::Build("sprite", kVertexShader, kFragmentShader);
    if (!program) {
        return Result<SpriteBatch>::Failure(program.error());
    }
    GLuint vertexArray = 0;
    GLuint vertexBuffer = 0;
    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(1, &vertexBuffer);
    glBindVertexArray(vertexArray);
    // The buffer must be bound before the attribute pointers are set, because each pointer records
    // the buffer bound at that moment. The vertex array keeps those records but not the
    // GL_ARRAY_BUFFER binding itself, which is why Begin binds the buffer again.
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, u)));
    glEnableVertexAttribArray(2);
    // GL_TRUE normalises the colour bytes, so 255 reaches the shader as 1.0.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, r)));
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    return SpriteBatch(std::move(program).value(), vertexArray, vertexBuffer);
}

// program_ is declared ahead of viewSizeUniform_ and so is initialised first; the uniform lookup
// depends on that order.
SpriteBatch::SpriteBatch(GlProgram program, GLuint vertexArray, GLuint vertexBuffer)
    : program_(std::move(program)),
      viewSizeUniform_(program_.Uniform("uViewSize")),
      vertexArray_(vertexArray),
      vertexBuffer_(vertexBuffer),
      white_(GlTexture::White()) {
    // glUniform1i acts on the program in use. Sampler 0 matches the GL_TEXTURE0 unit that Begin
    // selects.
    glUseProgram(program_.Id());
    glUniform1i(program_.Uniform("uTexture"), 0);
    glUseProgram(0);
    vertices_.reserve(kMaxVerticesPerCall);
}

// The source's GL names become 0, so its destructor deletes nothing. streamUsed_ is not taken over
// and starts at 0, which makes the next Flush allocate fresh buffer storage.
SpriteBatch::SpriteBatch(SpriteBatch&& other) noexcept
    : program_(std::move(other.program_)),
      viewSizeUniform_(other.viewSizeUniform_),
      vertexArray_(std::exchange(other.vertexArray_, 0)),
      vertexBuffer_(std::exchange(other.vertexBuffer_, 0)),
      white_(std::move(other.white_)),
      currentTexture_(other.currentTexture_),
      vertices_(std::move(other.vertices_)) {}

SpriteBatch::~SpriteBatch() {
    if (vertexBuffer_ != 0) {
        glDeleteBuffers(1, &vertexBuffer_);
    }
    if (vertexArray_ != 0) {
        glDeleteVertexArrays(1, &vertexArray_);
    }
}

void SpriteBatch::Begin(float viewWidth, float viewHeight) {
    vertices_.clear();
    currentTexture_ = 0;
    drawCalls_ = 0;
    glEnable(GL_BLEND);
    // The shader's output is already multiplied by its alpha, so the source factor is GL_ONE;
    // GL_SRC_ALPHA would apply alpha twice and darken soft edges.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(program_.Id());
    glUniform2f(viewSizeUniform_, viewWidth, viewHeight);
    viewHeight_ = viewHeight;
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glActiveTexture(GL_TEXTURE0);
}

// The flush must come before currentTexture_ changes, since Flush binds that texture for the
// vertices already waiting. The limit is a multiple of six, so a batch holds up to 8192 whole
// rectangles and none is split between calls.
void SpriteBatch::Use(const GlTexture& texture) {
    if (texture.Id() != currentTexture_ || vertices_.size() + 6 > kMaxVerticesPerCall) {
        Flush();
        currentTexture_ = texture.Id();
    }
}

void SpriteBatch::Push(Vec2 p, float u, float v, SpriteColour colour) {
    vertices_.push_back({p.x, p.y, u, v, colour.r, colour.g, colour.b, colour.a});
}

void SpriteBatch::DrawImage(const GlTexture& texture, SpriteRect dst, SpriteColour colour,
                            bool flipX) {
    DrawRegion(texture, {}, dst, colour, flipX);
}

void SpriteBatch::DrawRegion(const GlTexture& texture, TextureRegion region, SpriteRect dst,
                             SpriteColour colour, bool flipX) {
    Use(texture);
    const Vec2 topLeft{dst.x, dst.y};
    const Vec2 topRight{dst.x + dst.w, dst.y};
    const Vec2 bottomLeft{dst.x, dst.y + dst.h};
    const Vec2 bottomRight{dst.x + dst.w, dst.y + dst.h};
    // Mirroring swaps only the texture's u coordinates; the corners and their winding stay the
    // same.
    const float left = flipX ? region.u1 : region.u0;
    const float right = flipX ? region.u0 : region.u1;
    Push(topLeft, left, region.v0, colour);
    Push(topRight, right, region.v0, colour);
    Push(bottomRight, right, region.v1, colour);
    Push(topLeft, left, region.v0, colour);
    Push(bottomRight, right, region.v1, colour);
    Push(bottomLeft, left, region.v1, colour);
}

// A fill uses its own texture, white_, so one placed between two pictures from another texture
// makes three draw calls instead of one.
void SpriteBatch::FillRect(SpriteRect dst, SpriteColour colour) {
    DrawImage(white_, dst, colour);
}

void SpriteBatch::Flush() {
    if (vertices_.empty()) {
        return;
    }
    glBindTexture(GL_TEXTURE_2D, currentTexture_);
    // The storage is also allocated here on first use. It holds 98304 vertices, two full batches
    // of 49152; a third full batch no longer fits, so it gets new storage and starts again at 0.
    if (streamUsed_ == 0 || streamUsed_ + vertices_.size() > kStreamVertices) {
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(kStreamVertices * sizeof(Vertex)),
                     nullptr, GL_STREAM_DRAW);
        streamUsed_ = 0;
    }
    const std::size_t bytes = vertices_.size() * sizeof(Vertex);
    // Nothing drawn so far reads this part of the buffer, so there is nothing to wait for.
    void* target = glMapBufferRange(
        GL_ARRAY_BUFFER, static_cast<GLintptr>(streamUsed_ * sizeof(Vertex)),
        static_cast<GLsizeiptr>(bytes),
        GL_MAP_WRITE_BIT | GL_MAP_INVALIDATE_RANGE_BIT | GL_MAP_UNSYNCHRONIZED_BIT);
    // If mapping fails, this batch is dropped and streamUsed_ stays put, so the next one tries the
    // same place.
    if (target == nullptr) {
        vertices_.clear();
        return;
    }
    std::memcpy(target, vertices_.data(), bytes);
    glUnmapBuffer(GL_ARRAY_BUFFER);
    // The attribute pointers start at the buffer's beginning, so the batch's position is passed as
    // the first vertex.
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(streamUsed_),
                 static_cast<GLsizei>(vertices_.size()));
    streamUsed_ += vertices_.size();
    ++drawCalls_;
    vertices_.clear();
}

void SpriteBatch::SetClip(const SpriteRect* clip) {
    // The scissor applies when a draw call is issued, so vertices gathered under the old clip must
    // go out before it changes.
    Flush();
    if (clip == nullptr) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    // OpenGL counts rows from the bottom.
    const auto x = static_cast<GLint>(std::floor(clip->x));
    // In a view 600 high, a clip at y 100 with height 50 has its lower edge at 600 - 100 - 50 =
    // 450 from the bottom.
    const auto y = static_cast<GLint>(std::floor(viewHeight_ - clip->y - clip->h));
    // glScissor rejects negative sizes, so an inverted clip becomes an empty one that hides
    // everything.
    const auto w = static_cast<GLsizei>(std::max(0.0f, std::ceil(clip->w)));
    const auto h = static_cast<GLsizei>(std::max(0.0f, std::ceil(clip->h)));
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, w, h);
}

void SpriteBatch::End() {
    Flush();
    glDisable(GL_SCISSOR_TEST);
    // Read after the flush, so that the frame's last call is counted.
    drawCallsLastFrame_ = drawCalls_;
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glUseProgram(0);
}

}  // namespace hexfront
