/*
 * Keeps decoded pictures as textures keyed by name and pixel size, so only the first request for a
 * key reads and decodes the file. Picture looks the key up, fills a miss through RasterisePicture,
 * and stamps the entry with the frame counter that StartFrame advances and compares against to let
 * old entries go. RasterisePicture touches no cache state: it takes the bytes from the assets or
 * the data folder, decodes them with SDL_image and returns premultiplied pixels.
 */
#include "app/texture_cache.h"

#include <SDL_image.h>

#include <vector>

#include "platform/log.h"

namespace hexfront {
namespace {

bool IsSvg(std::string_view name) {
    // The length test comes first, since stepping four characters back in a shorter name would
    // leave its buffer.
    return name.size() >= 4 && SDL_strncasecmp(name.data() + name.size() - 4, ".svg", 4) == 0;
}

Result<std::vector<std::uint8_t>> DataFolderBytes(const DataFolder* folder, std::string_view file) {
    using Bytes = std::vector<std::uint8_t>;
    if (folder == nullptr) {
        return Result<Bytes>::Failure("no data folder to read it from");
    }
    const Result<std::string> text = folder->ReadText(file);
    if (!text) {
        return Result<Bytes>::Failure(text.error());
    }
    // Copying by range keeps zero bytes, which binary pictures contain.
    return Bytes(text->begin(), text->end());
}

}  // namespace

const GlTexture* TextureCache::Picture(std::string_view name, int pixelWidth, int pixelHeight) {
    Key key{std::string(name), {pixelWidth, pixelHeight}};
    auto found = entries_.find(key);
    if (found == entries_.end()) {
        const Result<PicturePixels> loaded =
            RasterisePicture(resources_, name, pixelWidth, pixelHeight, dataFolder_);
        std::optional<GlTexture> entry;
        if (loaded) {
            entry = GlTexture::FromPixels(*loaded);
        } else {
            Log::Info("Picture \"" + std::string(name) + "\" is not shown: " + loaded.error());
        }
        // A failure is stored as an entry without a texture, so later requests for this key find
        // it and don't read the file again.
        found = entries_.emplace(std::move(key), Entry{std::move(entry), frame_}).first;
    }
    found->second.lastDrawn = frame_;
    // Map nodes don't move when others are inserted, so the pointer holds until this entry is
    // erased by StartFrame or Clear.
    return found->second.texture ? &*found->second.texture : nullptr;
}

void TextureCache::StartFrame() {
    ++frame_;
    std::erase_if(entries_, [this](const auto& entry) {
        // A picture that cannot be loaded stays, so that it is said only once.
        return entry.second.texture && frame_ - entry.second.lastDrawn > kKeepFrames;
    });
}

Result<PicturePixels> RasterisePicture(const Resources& resources, std::string_view name,
                                       int pixelWidth, int pixelHeight,
                                       const DataFolder* dataFolder) {
    using Rasterised = Result<PicturePixels>;
    if (pixelWidth <= 0 || pixelHeight <= 0) {
        return Rasterised::Failure("it has no size to be drawn at");
    }
    const PictureName source = SplitPictureName(name);
    const Result<std::vector<std::uint8_t>> bytes = source.inDataFolder
                                                        ? DataFolderBytes(dataFolder, source.file)
                                                        : resources.ReadBytes(source.file);
    if (!bytes) {
        return Rasterised::Failure(bytes.error());
    }
    // The stream reads the bytes in place, so they must outlive it. SDL refuses a size of zero, so
    // an empty file fails here.
    SDL_RWops* stream = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
    if (stream == nullptr) {
        return Rasterised::Failure(SDL_GetError());
    }
    SDL_Surface* surface = IsSvg(source.file) ? IMG_LoadSizedSVG_RW(stream, pixelWidth, pixelHeight)
                                              : IMG_Load_RW(stream, 0);
    // Neither loader closes the stream (the 0 above tells IMG_Load_RW not to), so this one close
    // serves both, whether or not they succeeded.
    SDL_RWclose(stream);
    if (surface == nullptr) {
        return Rasterised::Failure(std::string("the file is not a picture we can read (") +
                                   IMG_GetError() + ")");
    }
    Rasterised pixels = PremultipliedPixels(*surface);
    SDL_FreeSurface(surface);
    return pixels;
}

}  // namespace hexfront
