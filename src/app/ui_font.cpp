/*
 * Measures and draws text with one SDL_ttf font that is open at a time and resized on demand.
 * Widths and the line height are measured at the reference size, cached and scaled, while drawn
 * lines are cached as textures for each text and size. Open settles on the general face and
 * UseFaceFor switches between it and the Japanese one; a switch goes through CloseFace, which
 * empties the caches because their contents belong to the old face.
 */
#include "app/ui_font.h"

#include <cmath>
#include <system_error>

#include "platform/log.h"

namespace hexfront {
namespace {

// Beyond these the caches start again: a player typing a long name makes a line per keystroke.
constexpr std::size_t kMaxLines = 800;
constexpr std::size_t kMaxWidths = 4000;

bool Exists(const std::filesystem::path& path) {
    std::error_code error;
    // The overload with an error code makes a path that can't be examined count as absent instead
    // of throwing.
    return std::filesystem::is_regular_file(path, error);
}

}  // namespace

FontChoice FontChoice::Installed(const std::filesystem::path& assetsRoot) {
    // Noto Sans CJK's collection holds its Japanese face first, then Korean and the Chinese ones.
    return {{{assetsRoot / "fonts" / "wqy-microhei.ttc", 0},
             {"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", 0}},
            {{assetsRoot / "fonts" / "NotoSansCJK-Regular.ttc", 0},
             {"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", 0}}};
}

Result<std::unique_ptr<UiFont>> UiFont::Open(FontChoice choice) {
    using Opened = Result<std::unique_ptr<UiFont>>;
    std::string tried;
    for (const FontFace& face : choice.general) {
        // Only a missing file moves the search on; one that is present but won't open ends it with
        // a failure.
        if (!Exists(face.file)) {
            tried += (tried.empty() ? "" : ", ") + face.file.string();
            continue;
        }
        // The choice is copied, not moved, because face refers into its list and is still used
        // below. The constructor is private, which rules out make_unique.
        std::unique_ptr<UiFont> font(new UiFont(choice, face));
        // Opens the font at once, so that a bad file is reported here and not at the first text
        // drawn.
        if (font->Face(kReferenceSize) == nullptr) {
            return Opened::Failure("cannot open the font " + face.file.string() + ": " +
                                   TTF_GetError());
        }
        Log::Debug("Text font: " + face.file.string());
        return Opened(std::move(font));
    }
    return Opened::Failure("no font found (looked for " + tried +
                           "); install the package fonts-wqy-microhei");
}

UiFont::~UiFont() {
    CloseFace();
}

bool UiFont::UseFaceFor(std::string_view isoCode) {
    std::vector<FontFace>& own = choice_.japanese;
    // Each pass either returns or removes the front candidate, so the loop ends. A candidate that
    // fails leaves the next one to be tried.
    while (isoCode == "ja" && !own.empty()) {
        const FontFace& face = own.front();
        if (face.file == face_.file && face.index == face_.index) {
            return false;
        }
        if (Exists(face.file)) {
            // The old font has to be closed before face_ changes: Face opens a file only when no
            // font is open, and would otherwise go on using the old one.
            CloseFace();
            face_ = face;
            if (Face(kReferenceSize) != nullptr) {
                Log::Debug("Text font: " + face_.file.string() + " face " +
                           std::to_string(face_.index));
                return true;
            }
            // Logged before the erase below, which ends the life of what face refers to.
            Log::Info("Cannot open the font " + face.file.string() + ": " + TTF_GetError());
        }
        // Never looked for again: the message below is said once.
        own.erase(own.begin());
        if (own.empty()) {
            Log::Info(
                "No Japanese face found (the package fonts-noto-cjk installs one): "
                "Japanese is drawn with " +
                general_.file.string());
        }
    }
    // Reached for other languages, and for Japanese once no candidate is left. If a Japanese face
    // failed to open, face_ still names it, so the general face is put back below.
    if (face_.file == general_.file && face_.index == general_.index) {
        return false;
    }
    CloseFace();
    face_ = general_;
    Log::Debug("Text font: " + face_.file.string());
    return true;
}

void UiFont::CloseFace() {
    lines_.clear();
    if (font_ != nullptr) {
        TTF_CloseFont(font_);
        font_ = nullptr;
    }
    widths_.clear();
    // Zero means not yet measured, so LineHeight asks the next face.
    lineSkip_ = 0.0f;
}

TTF_Font* UiFont::Face(int pixelSize) const {
    pixelSize = std::max(1, pixelSize);
    if (font_ == nullptr) {
        font_ = TTF_OpenFontIndex(face_.file.c_str(), pixelSize, face_.index);
        if (font_ == nullptr) {
            return nullptr;
        }
        TTF_SetFontHinting(font_, TTF_HINTING_LIGHT);
        size_ = pixelSize;
    } else if (size_ != pixelSize) {
        // This resizes the one shared font, so callers ask for their size right before each use
        // and must not keep the pointer for later. size_ changes only on success, so a failed
        // resize is tried again.
        if (TTF_SetFontSize(font_, pixelSize) != 0) {
            return nullptr;
        }
        size_ = pixelSize;
    }
    return font_;
}

float UiFont::MeasureWidth(std::string_view text, float pixelSize) const {
    if (text.empty()) {
        return 0.0f;
    }
    // The map's transparent comparison finds a string_view without building a string for it.
    auto found = widths_.find(text);
    if (found == widths_.end()) {
        if (widths_.size() >= kMaxWidths) {
            // Emptying the map costs only new measuring, as callers get numbers and no pointers
            // into it.
            widths_.clear();
        }
        int width = 0;
        TTF_Font* face = Face(kReferenceSize);
        const std::string line(text);
        if (face == nullptr || TTF_SizeUTF8(face, line.c_str(), &width, nullptr) != 0) {
            // A failure is cached as zero width, so it isn't measured again until the cache is
            // emptied.
            width = 0;
        }
        found = widths_.emplace(line, static_cast<float>(width)).first;
    }
    // A text 128 wide at the reference size of 64 is 32 wide at 16.
    return found->second * pixelSize / static_cast<float>(kReferenceSize);
}

float UiFont::LineHeight(float pixelSize) const {
    if (lineSkip_ == 0.0f) {
        TTF_Font* face = Face(kReferenceSize);
        // Without a face the line height falls back to the pixel size itself.
        lineSkip_ = face != nullptr ? static_cast<float>(TTF_FontLineSkip(face))
                                    : static_cast<float>(kReferenceSize);
    }
    return lineSkip_ * pixelSize / static_cast<float>(kReferenceSize);
}

const GlTexture* UiFont::Line(const std::string& utf8, int pixelSize) {
    if (utf8.empty() || pixelSize <= 0) {
        return nullptr;
    }
    auto key = std::make_pair(utf8, pixelSize);
    auto found = lines_.find(key);
    if (found == lines_.end()) {
        std::optional<GlTexture> entry;
        TTF_Font* face = Face(pixelSize);
        SDL_Surface* surface =
            face != nullptr
                ? TTF_RenderUTF8_Blended(face, utf8.c_str(), SDL_Color{255, 255, 255, 255})
                : nullptr;
        if (surface == nullptr) {
            Log::Error("Text \"" + utf8 + "\" is not shown: " + TTF_GetError());
        } else {
            Result<GlTexture> texture = GlTexture::FromSurface(*surface);
            // Freed before the result is looked at, which covers success and failure alike.
            SDL_FreeSurface(surface);
            if (texture) {
                entry = std::move(texture).value();
            } else {
                Log::Error("Text \"" + utf8 + "\" is not shown: " + texture.error());
            }
        }
        // Failures are stored too, as an empty entry, so the error isn't logged again on each
        // frame that asks for the line.
        found = lines_.emplace(std::move(key), std::move(entry)).first;
    }
    // The pointer stays good while other lines are added, until Clear, StartFrame or a change of
    // face empties the map.
    return found->second ? &*found->second : nullptr;
}

void UiFont::Clear() {
    lines_.clear();
}

void UiFont::StartFrame() {
    // The limit is tested only here, so a single frame may go past it. The lines still in use are
    // then rendered again as they are asked for.
    if (lines_.size() >= kMaxLines) {
        lines_.clear();
    }
}

}  // namespace hexfront
