#pragma once
// Pictures from the assets folder, made into textures once and kept while they are drawn. SVG
// pictures are rasterised at the pixel size they are drawn at, so they stay sharp at any window
// size or screen density; each size is its own entry. A picture no frame has drawn for a few
// seconds (the boot logo once the menu shows, a screen left behind, the sizes before a resize) is
// let go, so the memory held is that of the screen in front.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "app/gl_texture.h"
#include "platform/data_folder.h"
#include "platform/resources.h"

namespace hexfront {

// A picture file's pixels: an SVG rasterised at pixelWidth x pixelHeight, any other format at its
// own size. A "data:" name is read from the data folder, when one is given.
Result<PicturePixels> RasterisePicture(const Resources& resources, std::string_view name,
                                       int pixelWidth, int pixelHeight,
                                       const DataFolder* dataFolder = nullptr);

class TextureCache {
  public:
    explicit TextureCache(const Resources& resources) : resources_(resources) {}
    // Where the pictures named "data:..." (map previews) are read from.
    void SetDataFolder(const DataFolder* folder) { dataFolder_ = folder; }

    // The picture at pixelWidth x pixelHeight (SVG), or at its own size (other formats, where the
    // size only keys the entry); nothing when it cannot be loaded, which is logged once.
    const GlTexture* Picture(std::string_view name, int pixelWidth, int pixelHeight);

    // Before a frame's drawing (never during one, whose batched draws still name the textures):
    // lets go of the pictures no frame has drawn for kKeepFrames frames.
    void StartFrame();
    // How many pictures are held now.
    std::size_t Held() const { return entries_.size(); }

    // Drops every texture; call while the GL context is still current.
    void Clear() { entries_.clear(); }

    static constexpr std::uint64_t kKeepFrames = 180;

  private:
    using Key = std::pair<std::string, std::pair<int, int>>;
    const Resources& resources_;
    const DataFolder* dataFolder_ = nullptr;
    struct Entry {
        std::optional<GlTexture> texture;  // none when it cannot be loaded (said once)
        std::uint64_t lastDrawn = 0;
    };
    std::map<Key, Entry> entries_;
    std::uint64_t frame_ = 0;
};

}  // namespace hexfront
