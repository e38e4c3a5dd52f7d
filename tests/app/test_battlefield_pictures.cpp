#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/resources.h"

namespace hexfront {
namespace {

// Whether any pixel of the surface is not fully transparent.
bool DrawsSomething(SDL_Surface& surface) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (rgba == nullptr) {
        return false;
    }
    bool found = false;
    for (int y = 0; y < rgba->h && !found; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < rgba->w && !found; ++x) {
            found = row[4 * x + 3] != 0;
        }
    }
    SDL_FreeSurface(rgba);
    return found;
}

// The game reads its battlefield pictures through SDL_image's SVG renderer, which knows less of
// SVG than the tools we look at them with: every one must load at the smallest and the largest
// cell size we draw, at that size, and show something.
TEST(BattlefieldPictures, EveryPictureLoadsAtFortyEightAndTwoHundredFiftySixPixels) {
    const Resources resources(Resources::Locate(std::nullopt, nullptr));
    const std::vector<std::string> names = resources.List("battlefield");
    ASSERT_GT(names.size(), 700u) << "the battlefield pictures are missing from "
                                  << resources.Root();
    for (const std::string& name : names) {
        const auto bytes = resources.ReadBytes("battlefield/" + name);
        ASSERT_TRUE(bytes) << bytes.error();
        for (const int width : {48, 256}) {
            SDL_RWops* stream = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
            SDL_Surface* surface = IMG_LoadSizedSVG_RW(stream, width, 0);
            SDL_RWclose(stream);
            ASSERT_NE(surface, nullptr) << name << ": " << IMG_GetError();
            EXPECT_EQ(surface->w, width) << name;
            EXPECT_TRUE(DrawsSomething(*surface)) << name << " is empty at " << width << " px";
            SDL_FreeSurface(surface);
        }
    }
}

}  // namespace
}  // namespace hexfront
