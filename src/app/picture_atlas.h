#pragma once
// The battlefield's pictures packed into a few large textures, so that a frame of thousands of
// sprites is a handful of draw calls rather than one per picture. Each picture is rasterised at
// the pixel size it is asked for and kept with a border of its own edge pixels repeated around
// it, so a scaled or mirrored picture never picks up its neighbour on the page. Pages fill shelf
// by shelf; once the budget of pages is used up, the page drawn from least recently is emptied
// for the new pictures, and its old ones are rasterised again when they are next asked for.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "app/gl_texture.h"
#include "app/sprite_batch.h"
#include "platform/resources.h"

namespace hexfront {

// Where a picture is: its page and the part of the page it covers.
struct AtlasPicture {
    std::size_t page = 0;
    TextureRegion region;
    int width = 0;  // pixels as rasterised
    int height = 0;
};

class PictureAtlas {
  public:
    // Pages are this big, or bigger for big pictures: large enough for sixteen of them, up to
    // kLargePageSize, and a picture beyond that has a page of its own size.
    static constexpr int kPageSize = 1024;
    static constexpr int kLargePageSize = 2048;
    static constexpr int kBorder = 2;
    static constexpr std::size_t kDefaultPageBudget = 3;

    explicit PictureAtlas(const Resources& resources, std::size_t pageBudget = kDefaultPageBudget)
        : resources_(resources), pageBudget_(pageBudget) {}

    // Call at the start of each frame: the pictures drawn in it keep their pages.
    void StartFrame();
    // The picture at width x height pixels (SVG; other formats keep their own size), rasterised
    // now if it is not on a page yet; nothing when it cannot be loaded, which is logged once.
    // Valid until the generation changes.
    const AtlasPicture* Picture(std::string_view name, int width, int height);
    // The picture if it is already on a page, without rasterising it.
    const AtlasPicture* Find(std::string_view name, int width, int height) const;
    // Notes that a picture is drawn in this frame.
    void Use(const AtlasPicture& picture) { pages_[picture.page]->lastUsed = frame_; }
    const GlTexture& Page(std::size_t page) const { return pages_[page]->texture; }

    // Goes up each time a page is emptied: pictures handed out before may be gone.
    std::uint64_t Generation() const { return generation_; }
    std::size_t PageCount() const { return pages_.size(); }
    // Pictures rasterised since the frame started.
    int RasterisedThisFrame() const { return rasterisedThisFrame_; }
    // Bytes of the pages' pixels.
    std::size_t BytesHeld() const;

    // Drops every page; call while the GL context is still current.
    void Clear();

  private:
    struct Key {
        std::string name;
        int width = 0;
        int height = 0;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };
    // Shelves run left to right and stack top to bottom; only the last one is open.
    struct AtlasPage {
        GlTexture texture;
        int size = 0;
        int shelfY = 0;
        int shelfHeight = 0;
        int cursorX = 0;
        std::uint64_t lastUsed = 0;
    };
    struct Spot {
        std::size_t page = 0;
        int x = 0;
        int y = 0;
    };

    // A free spot of w x h pixels (border included), emptying or adding a page when needed.
    Spot Place(int w, int h);
    static std::optional<Spot> PlaceOnPage(AtlasPage& page, std::size_t index, int w, int h);
    void Empty(std::size_t page);

    const Resources& resources_;
    std::size_t pageBudget_;
    std::vector<std::unique_ptr<AtlasPage>> pages_;
    // A picture that cannot be loaded stays here as nothing, so it is not tried every frame.
    std::unordered_map<Key, std::optional<AtlasPicture>, KeyHash> pictures_;
    std::uint64_t frame_ = 1;
    std::uint64_t generation_ = 0;
    int rasterisedThisFrame_ = 0;
};

}  // namespace hexfront
