#pragma once
// The game's text font: WenQuanYi Micro Hei (Latin, Cyrillic and Chinese in one face) for every
// language but Japanese, which is drawn with the Japanese face of Noto Sans CJK (Chinese and
// Japanese share characters but not their shapes). Only the face of the language shown is open,
// and only once, set to whichever pixel size it measures or draws at (FreeType reads the glyphs
// it needs from the file, so neither the 5 MB nor the 19 MB collection sits in memory, and the
// large CJK face's tables are not loaded again for every size). It measures text for the
// interface's layout and keeps each line it has drawn as a texture.

#include <SDL_ttf.h>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/gl_texture.h"
#include "platform/result.h"
#include "ui/text_layout.h"

namespace hexfront {

// One face of a font file (a collection holds several).
struct FontFace {
    std::filesystem::path file;
    int index = 0;
};

// Where the faces are looked for, first found wins: a copy shipped in the assets folder, then
// the one the system's font package installs.
struct FontChoice {
    std::vector<FontFace> general;   // every language without a face of its own
    std::vector<FontFace> japanese;  // Japanese; the general face when none is found

    static FontChoice Installed(const std::filesystem::path& assetsRoot);
};

class UiFont final : public TextMeasurer {
  public:
    // Opens the general face. Needs TTF_Init.
    static Result<std::unique_ptr<UiFont>> Open(FontChoice choice);
    ~UiFont() override;
    UiFont(const UiFont&) = delete;
    UiFont& operator=(const UiFont&) = delete;

    // Draws the texts of a language (its ISO 639-1 code, "ja") from then on with its face,
    // closing the other; true when the face changed, so the layout must measure again. Drops
    // the drawn lines: call between frames, never during one.
    bool UseFaceFor(std::string_view isoCode);
    const FontFace& CurrentFace() const { return face_; }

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
    UiFont(FontChoice choice, FontFace general)
        : choice_(std::move(choice)), general_(general), face_(std::move(general)) {}
    // The open face set to that size; null when it cannot be opened.
    TTF_Font* Face(int pixelSize) const;
    // Closes every size of the open face and forgets what it measured.
    void CloseFace();

    FontChoice choice_;
    FontFace general_;
    FontFace face_;
    // One face in memory whatever the sizes drawn: it is set to each size as it is asked for.
    mutable TTF_Font* font_ = nullptr;
    mutable int size_ = 0;
    mutable std::map<std::string, float, std::less<>> widths_;  // at the reference size
    mutable float lineSkip_ = 0.0f;                             // at the reference size
    std::map<std::pair<std::string, int>, std::optional<GlTexture>> lines_;
};

}  // namespace hexfront
