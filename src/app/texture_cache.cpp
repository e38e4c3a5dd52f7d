#include "app/texture_cache.h"

#include <SDL_image.h>

#include <vector>

#include "platform/log.h"

namespace hexfront {
namespace {

bool IsSvg(std::string_view name) {
    return name.size() >= 4 && SDL_strcasecmp(name.data() + name.size() - 4, ".svg") == 0;
}

}  // namespace

const GlTexture* TextureCache::Picture(std::string_view name, int pixelWidth, int pixelHeight) {
    Key key{std::string(name), {pixelWidth, pixelHeight}};
    auto found = entries_.find(key);
    if (found == entries_.end()) {
        const Result<PicturePixels> loaded =
            RasterisePicture(resources_, name, pixelWidth, pixelHeight);
        std::optional<GlTexture> entry;
        if (loaded) {
            entry = GlTexture::FromPixels(*loaded);
        } else {
            Log::Info("Picture \"" + std::string(name) + "\" is not shown: " + loaded.error());
        }
        found = entries_.emplace(std::move(key), std::move(entry)).first;
    }
    return found->second ? &*found->second : nullptr;
}

Result<PicturePixels> RasterisePicture(const Resources& resources, std::string_view name,
                                       int pixelWidth, int pixelHeight) {
    using Rasterised = Result<PicturePixels>;
    if (pixelWidth <= 0 || pixelHeight <= 0) {
        return Rasterised::Failure("it has no size to be drawn at");
    }
    const Result<std::vector<std::uint8_t>> bytes = resources.ReadBytes(name);
    if (!bytes) {
        return Rasterised::Failure(bytes.error());
    }
    SDL_RWops* stream = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
    if (stream == nullptr) {
        return Rasterised::Failure(SDL_GetError());
    }
    SDL_Surface* surface =
        IsSvg(name) ? IMG_LoadSizedSVG_RW(stream, pixelWidth, pixelHeight) : IMG_Load_RW(stream, 0);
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
