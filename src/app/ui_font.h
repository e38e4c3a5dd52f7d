#pragma once
// The one font of the game, WenQuanYi Micro Hei (Latin, Cyrillic, Chinese and Japanese in one
// face), opened once for measuring and once more for each pixel size the interface draws at
// (FreeType reads the glyphs it needs from the file, so the 5 MB face never sits in memory). It
// measures text for the interface's layout and keeps each line it has drawn as a texture.

#include <SDL_ttf.h>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/gl_texture.h"
#include "platform/result.h"
#include "ui/text_layout.h"

namespace hexfront {

class UiFont final : public TextMeasurer {
  public:
    // Where the face is looked for, first found wins: a copy shipped in the assets folder, then
    // the one the system's font package installs.
    static std::vector<std::filesystem::path> Candidates(const std::filesystem::path& assetsRoot);
    // Needs TTF_Init.
    static Result<std::unique_ptr<UiFont>> Open(
        const std::vector<std::filesystem::path>& candidates);
    ~UiFont() override;
    UiFont(const UiFont&) = delete;
    UiFont& operator=(const UiFont&) = delete;

    // Widths scale with the size: each line is measured once at a reference size.
    float MeasureWidth(std::string_view text, float pixelSize) const override;
    float LineHeight(float pixelSize) const override;

    // The line drawn in white at that pixel size; null for an empty line or a failure (logged).
    const GlTexture* Line(const std::string& utf8, int pixelSize);
    // Drops every texture; call while the GL context is still current.
    void Clear();
    // Before a frame's drawing: lets the line cache start again once it has grown large (a
    // player typing a long name makes a line per keystroke). Never during a frame, whose
    // batched draws still name the textures.
    void StartFrame();

  private:
    static constexpr int kReferenceSize = 64;
    explicit UiFont(std::filesystem::path file) : file_(std::move(file)) {}
    TTF_Font* Face(int pixelSize) const;

    std::filesystem::path file_;
    mutable std::map<int, TTF_Font*> faces_;
    mutable std::map<std::string, float, std::less<>> widths_;  // at the reference size
    mutable float lineSkip_ = 0.0f;                             // at the reference size
    std::map<std::pair<std::string, int>, std::optional<GlTexture>> lines_;
};

}  // namespace hexfront
