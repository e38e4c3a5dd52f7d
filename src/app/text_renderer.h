#pragma once
// Lines of text drawn with SDL2_ttf in WenQuanYi Micro Hei, which covers Latin, Cyrillic,
// Chinese and Japanese in one face. Each distinct line becomes a texture once and is kept.

#include <SDL_ttf.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/gl_texture.h"
#include "app/sprite_batch.h"
#include "platform/result.h"

namespace hexfront {

class TextRenderer {
  public:
    // Where the face is looked for, first found wins: a copy shipped in the assets folder, then the
    // one the system's font package installs.
    static std::vector<std::filesystem::path> FontCandidates(
        const std::filesystem::path& assetsRoot);

    // Opens the first candidate that exists at pointSize window units, rasterised at pixelScale
    // pixels per unit. Needs TTF_Init.
    static Result<TextRenderer> Open(const std::vector<std::filesystem::path>& candidates,
                                     int pointSize, float pixelScale);

    ~TextRenderer();
    TextRenderer(TextRenderer&& other) noexcept;
    TextRenderer& operator=(TextRenderer&&) = delete;
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    // Size of a line in window units; zero for an empty line or one that cannot be drawn.
    Vec2 Measure(const std::string& utf8);
    // Draws a UTF-8 line with its top-left corner at (x, y) in window units.
    void Draw(SpriteBatch& batch, const std::string& utf8, float x, float y, SpriteColour colour);

    // Drops every cached line; call while the GL context is still current.
    void Clear() { lines_.clear(); }

  private:
    TextRenderer(TTF_Font* font, float pixelScale) : font_(font), pixelScale_(pixelScale) {}
    const GlTexture* Line(const std::string& utf8);

    TTF_Font* font_ = nullptr;
    float pixelScale_ = 1.0f;
    std::map<std::string, std::optional<GlTexture>> lines_;
};

}  // namespace hexfront
