/*
 * Finds and opens a font, renders each line of text to a texture, and draws that texture through a
 * SpriteBatch. Measure and Draw both go through Line, which fills the cache on demand, so even
 * measuring a new line needs a current GL context.
 */
#include "app/text_renderer.h"

#include <cmath>
#include <system_error>

#include "platform/log.h"

namespace hexfront {

std::vector<std::filesystem::path> TextRenderer::FontCandidates(
    const std::filesystem::path& assetsRoot) {
    return {assetsRoot / "fonts" / "wqy-microhei.ttc",
            "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"};
}

Result<TextRenderer> TextRenderer::Open(const std::vector<std::filesystem::path>& candidates,
                                        int pointSize, float pixelScale) {
    std::string tried;
    for (const std::filesystem::path& path : candidates) {
        std::error_code error;
        // Only a missing file moves on to the next candidate; one that exists but fails to open
        // ends the search with an error. The error_code overload keeps the check from throwing.
        if (!std::filesystem::is_regular_file(path, error)) {
            tried += (tried.empty() ? "" : ", ") + path.string();
            continue;
        }
        // The font is opened in physical pixels: 18 units at scale 1.5 gives 27.
        const int pixelSize =
            static_cast<int>(std::lround(static_cast<float>(pointSize) * pixelScale));
        TTF_Font* font = TTF_OpenFontIndex(path.c_str(), pixelSize, 0);
        if (font == nullptr) {
            return Result<TextRenderer>::Failure("cannot open the font " + path.string() + ": " +
                                                 TTF_GetError());
        }
        Log::Debug("Text font: " + path.string());
        return TextRenderer(font, pixelScale);
    }
    return Result<TextRenderer>::Failure("no font found (looked for " + tried +
                                         "); install the package fonts-wqy-microhei");
}

TextRenderer::TextRenderer(TextRenderer&& other) noexcept
    : font_(std::exchange(other.font_, nullptr)),
      pixelScale_(other.pixelScale_),
      lines_(std::move(other.lines_)) {}

TextRenderer::~TextRenderer() {
    lines_.clear();
    if (font_ != nullptr) {
        TTF_CloseFont(font_);
    }
}

// A line that fails is cached as an empty optional, so its error is logged once and not on every
// frame. Returned pointers outlast later insertions, as std::map does not move its elements, but
// not Clear.
const GlTexture* TextRenderer::Line(const std::string& utf8) {
    if (utf8.empty()) {
        return nullptr;
    }
    auto found = lines_.find(utf8);
    if (found == lines_.end()) {
        std::optional<GlTexture> entry;
        SDL_Surface* surface =
            TTF_RenderUTF8_Blended(font_, utf8.c_str(), SDL_Color{255, 255, 255, 255});
        if (surface == nullptr) {
            Log::Error("Text \"" + utf8 + "\" is not shown: " + TTF_GetError());
        } else {
            Result<GlTexture> texture = GlTexture::FromSurface(*surface);
            SDL_FreeSurface(surface);
            if (texture) {
                entry = std::move(texture).value();
            } else {
                Log::Error("Text \"" + utf8 + "\" is not shown: " + texture.error());
            }
        }
        found = lines_.emplace(utf8, std::move(entry)).first;
    }
    return found->second ? &*found->second : nullptr;
}

Vec2 TextRenderer::Measure(const std::string& utf8) {
    const GlTexture* texture = Line(utf8);
    if (texture == nullptr) {
        return {};
    }
    // Texture pixels back to window units: 100 x 30 pixels at scale 2 measure 50 x 15.
    return {static_cast<float>(texture->Width()) / pixelScale_,
            static_cast<float>(texture->Height()) / pixelScale_};
}

void TextRenderer::Draw(SpriteBatch& batch, const std::string& utf8, float x, float y,
                        SpriteColour colour) {
    const GlTexture* texture = Line(utf8);
    if (texture == nullptr) {
        return;
    }
    // Whole pixels keep the glyphs crisp.
    const float px = std::round(x * pixelScale_) / pixelScale_;
    // At scale 1.5, a y of 10.3 is pixel 15.45, which rounds to 15 and gives 10.0 units.
    const float py = std::round(y * pixelScale_) / pixelScale_;
    const Vec2 size = Measure(utf8);
    batch.DrawImage(*texture, {px, py, size.x, size.y}, colour);
}

}  // namespace hexfront
