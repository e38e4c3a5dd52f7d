/*
 * Hands out pictures as regions of shared textures. Picture looks a request up and, on a miss,
 * rasterises it, adds the border, has Place find room and records where it went. Place tries the
 * pages in order, then empties an old one or adds another. The frame counter ties this together:
 * StartFrame advances it, Use and Picture stamp it on pages, and Place does not empty a page with
 * the current stamp. Once the generation has changed, callers must ask for their pictures again.
 */
#include "app/picture_atlas.h"

#include <algorithm>
#include <cstring>
#include <functional>

#include "app/texture_cache.h"
#include "platform/log.h"

namespace hexfront {
namespace {

// The picture with its edge pixels repeated `border` times all round.
PicturePixels WithBorder(const PicturePixels& picture, int border) {
    PicturePixels out;
    out.width = picture.width + 2 * border;
    out.height = picture.height + 2 * border;
    out.rgba.resize(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height) * 4);
    for (int y = 0; y < out.height; ++y) {
        // Clamping does the repeating: a picture 4 wide with a border of 2 reads columns 0 0 0 1 2
        // 3 3 3. The picture must be at least 1 x 1, or clamp has no valid range.
        const int sy = std::clamp(y - border, 0, picture.height - 1);
        const std::uint8_t* source =
            picture.rgba.data() + static_cast<std::size_t>(sy) * picture.width * 4;
        std::uint8_t* target = out.rgba.data() + static_cast<std::size_t>(y) * out.width * 4;
        for (int x = 0; x < out.width; ++x) {
            const int sx = std::clamp(x - border, 0, picture.width - 1);
            std::memcpy(target + static_cast<std::size_t>(x) * 4,
                        source + static_cast<std::size_t>(sx) * 4, 4);
        }
    }
    return out;
}

}  // namespace

std::size_t PictureAtlas::KeyHash::operator()(const Key& key) const {
    const std::size_t name = std::hash<std::string>{}(key.name);
    const auto size =
        (static_cast<std::size_t>(key.width) << 16) ^ static_cast<std::size_t>(key.height);
    // The multiplication spreads the bits of the size before they meet the name's hash, so one
    // name at several sizes does not land on neighbouring values.
    return name ^ (size * 0x9E3779B97F4A7C15ull);
}

void PictureAtlas::StartFrame() {
    ++frame_;
    rasterisedThisFrame_ = 0;
}

const AtlasPicture* PictureAtlas::Find(std::string_view name, int width, int height) const {
    const auto found = pictures_.find(Key{std::string(name), width, height});
    return found != pictures_.end() && found->second ? &*found->second : nullptr;
}

const AtlasPicture* PictureAtlas::Picture(std::string_view name, int width, int height) {
    Key key{std::string(name), width, height};
    // A hit does not stamp the page; the caller does that with Use when it draws the picture.
    if (const auto found = pictures_.find(key); found != pictures_.end()) {
        return found->second ? &*found->second : nullptr;
    }
    ++rasterisedThisFrame_;
    const Result<PicturePixels> pixels = RasterisePicture(resources_, name, width, height);
    if (!pixels) {
        Log::Info("Picture \"" + key.name + "\" is not shown: " + pixels.error());
        // This entry belongs to no page, so Empty leaves it alone and the picture is tried again
        // only after Clear.
        pictures_.emplace(std::move(key), std::nullopt);
        return nullptr;
    }
    const PicturePixels framed = WithBorder(*pixels, kBorder);
    // Place may erase entries of pictures_, so the new entry is added only after it has returned.
    const Spot spot = Place(framed.width, framed.height);
    AtlasPage& page = *pages_[spot.page];
    page.texture.Write(spot.x, spot.y, framed);
    page.lastUsed = frame_;
    const auto size = static_cast<float>(page.size);
    AtlasPicture placed;
    placed.page = spot.page;
    placed.width = pixels->width;
    placed.height = pixels->height;
    // The region leaves the border out: a picture 64 wide whose spot starts at x 100 on a page of
    // 1024 covers 102/1024 to 166/1024.
    placed.region = {static_cast<float>(spot.x + kBorder) / size,
                     static_cast<float>(spot.y + kBorder) / size,
                     static_cast<float>(spot.x + kBorder + pixels->width) / size,
                     static_cast<float>(spot.y + kBorder + pixels->height) / size};
    return &*pictures_.emplace(std::move(key), placed).first->second;
}

std::optional<PictureAtlas::Spot> PictureAtlas::PlaceOnPage(AtlasPage& page, std::size_t index,
                                                            int w, int h) {
    // Works on copies, so a page without room stays as it was. With the cursor at 1000 on a page
    // of 1024, a width of 68 starts a new shelf, and the rest of the old one stays unused until
    // the page is emptied.
    int x = page.cursorX;
    int y = page.shelfY;
    int shelfHeight = page.shelfHeight;
    if (x + w > page.size) {
        // A new shelf under the open one.
        x = 0;
        y += shelfHeight;
        shelfHeight = 0;
    }
    if (x + w > page.size || y + h > page.size) {
        return std::nullopt;
    }
    page.cursorX = x + w;
    page.shelfY = y;
    page.shelfHeight = std::max(shelfHeight, h);
    return Spot{index, x, y};
}

PictureAtlas::Spot PictureAtlas::Place(int w, int h) {
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        if (const std::optional<Spot> spot = PlaceOnPage(*pages_[i], i, w, h)) {
            return *spot;
        }
    }
    // A picture larger than a page gets a page of its own size.
    const int size = std::max({kPageSize, w, h});
    if (pages_.size() >= pageBudget_) {
        // The page drawn from longest ago, if it was not drawn from in this frame and is big
        // enough.
        std::optional<std::size_t> oldest;
        for (std::size_t i = 0; i < pages_.size(); ++i) {
            const AtlasPage& page = *pages_[i];
            if (page.lastUsed < frame_ && page.size >= size &&
                (!oldest || page.lastUsed < pages_[*oldest]->lastUsed)) {
                oldest = i;
            }
        }
        if (oldest) {
            Empty(*oldest);
            // This always finds a spot: the page was just emptied and is at least as large as the
            // picture on both sides.
            return *PlaceOnPage(*pages_[*oldest], *oldest, w, h);
        }
        // Everything on the pages is on screen: the frame needs one more.
    }
    // The budget is therefore a soft limit, and PageCount can go past it.
    auto page = std::make_unique<AtlasPage>();
    page->texture = GlTexture::Blank(size, size);
    page->size = size;
    pages_.push_back(std::move(page));
    Log::Debug("Picture atlas: page " + std::to_string(pages_.size()) + " of " +
               std::to_string(size) + " x " + std::to_string(size) + " pixels");
    return *PlaceOnPage(*pages_.back(), pages_.size() - 1, w, h);
}

// The texture keeps its old pixels; with their entries gone nothing points at them, and later
// pictures write over them.
void PictureAtlas::Empty(std::size_t index) {
    std::erase_if(pictures_, [index](const auto& entry) {
        return entry.second && entry.second->page == index;
    });
    AtlasPage& page = *pages_[index];
    page.shelfY = 0;
    page.shelfHeight = 0;
    page.cursorX = 0;
    ++generation_;
}

std::size_t PictureAtlas::BytesHeld() const {
    std::size_t bytes = 0;
    for (const auto& page : pages_) {
        bytes += static_cast<std::size_t>(page->size) * static_cast<std::size_t>(page->size) * 4;
    }
    return bytes;
}

void PictureAtlas::Clear() {
    pictures_.clear();
    pages_.clear();
    ++generation_;
}

}  // namespace hexfront
