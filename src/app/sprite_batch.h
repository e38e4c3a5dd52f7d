#pragma once
// Collects textured triangles and sends them to the GPU in as few draw calls as possible: one per
// change of texture, so a whole screen of pictures and filled panels in one texture costs a
// single call.
// Coordinates are in window units (origin top left, y down); the view size maps them to the
// drawable, so HiDPI screens get the same layout with sharper pixels.

#include <epoxy/gl.h>

#include <cstdint>
#include <vector>

#include "app/gl_shader.h"
#include "app/gl_texture.h"
#include "platform/hex_grid.h"
#include "platform/result.h"

namespace hexfront {

struct SpriteColour {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;
};

struct SpriteRect {
    float x = 0.0f;
    float y = 0.0f;
    float w = 0.0f;
    float h = 0.0f;
};

// A part of a texture in texture coordinates, 0 to 1 from the top-left corner.
struct TextureRegion {
    float u0 = 0.0f;
    float v0 = 0.0f;
    float u1 = 1.0f;
    float v1 = 1.0f;
};

class SpriteBatch {
  public:
    static Result<SpriteBatch> Create();
    ~SpriteBatch();
    SpriteBatch(SpriteBatch&& other) noexcept;
    SpriteBatch& operator=(SpriteBatch&&) = delete;
    SpriteBatch(const SpriteBatch&) = delete;
    SpriteBatch& operator=(const SpriteBatch&) = delete;

    // Starts a frame over a view of viewWidth x viewHeight window units.
    void Begin(float viewWidth, float viewHeight);
    // The whole texture stretched over dst, tinted by colour (white leaves it as it is), and
    // mirrored left to right when asked.
    void DrawImage(const GlTexture& texture, SpriteRect dst, SpriteColour colour = {},
                   bool flipX = false);
    // Only that region of the texture, as above: pictures that share a texture share a call.
    void DrawRegion(const GlTexture& texture, TextureRegion region, SpriteRect dst,
                    SpriteColour colour, bool flipX);
    void FillRect(SpriteRect dst, SpriteColour colour);
    // From here on draws only inside `clip`, in view units, which must then be the drawable's
    // pixels (as the interface draws); null draws on the whole view again.
    void SetClip(const SpriteRect* clip);
    // Sends what is left; call once at the end of the frame.
    void End();

    int DrawCallsLastFrame() const { return drawCallsLastFrame_; }

  private:
    struct Vertex {
        float x, y, u, v;
        std::uint8_t r, g, b, a;
    };

    SpriteBatch(GlProgram program, GLuint vertexArray, GLuint vertexBuffer);
    void Use(const GlTexture& texture);
    void Push(Vec2 p, float u, float v, SpriteColour colour);
    void Flush();

    GlProgram program_;
    GLint viewSizeUniform_ = -1;
    GLuint vertexArray_ = 0;
    GLuint vertexBuffer_ = 0;
    GlTexture white_;
    GLuint currentTexture_ = 0;
    std::vector<Vertex> vertices_;
    std::size_t streamUsed_ = 0;  // vertices of the buffer written since it was last renewed
    float viewHeight_ = 0.0f;
    int drawCalls_ = 0;
    int drawCallsLastFrame_ = 0;
};

}  // namespace hexfront
