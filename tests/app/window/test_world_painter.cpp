// Draws world sprites in a real window (under Xvfb in CI) and reads the pixels back: the sprite
// of the higher drawing order covers the other whatever the list's order, equal orders draw in
// the order they were built, a mirrored picture shows its halves swapped, and the tint tints.
// The pictures come from the atlas: pictures side by side on a page neither bleed into each
// other nor cost a draw call each, a zoom rasterises them again sharp at the new size without a
// frame missing any, and a full atlas empties a page nobody draws from.

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/game_window.h"
#include "app/gl_renderer.h"
#include "app/picture_atlas.h"
#include "app/sprite_batch.h"
#include "app/texture_cache.h"
#include "app/world_painter.h"
#include "support/temp_dir.h"

namespace hexfront {
namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 240;

std::string Square(const char* left, const char* right) {
    return std::string(R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16">)") +
           R"(<rect x="0" y="0" width="8" height="16" fill=")" + left + R"("/>)" +
           R"(<rect x="8" y="0" width="8" height="16" fill=")" + right + R"("/></svg>)";
}

struct Rgb {
    int r = 0;
    int g = 0;
    int b = 0;
};

class WorldPainterWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        Result<std::unique_ptr<GameWindow>> opened =
            GameWindow::Open("world painter", kWidth, kHeight, true, false);
        if (!opened) {
            GTEST_SKIP() << "no window here: " << opened.error();
        }
        window_ = std::move(opened).value();
        Result<GlRenderer> gl = GlRenderer::Create();
        Result<SpriteBatch> batch = SpriteBatch::Create();
        ASSERT_TRUE(gl.ok() && batch.ok());
        gl_ = std::make_unique<GlRenderer>(std::move(gl).value());
        batch_ = std::make_unique<SpriteBatch>(std::move(batch).value());
        std::filesystem::create_directories(assets_.path() / "world");
        testing::WriteWholeFile(assets_.path() / "world/red.svg", Square("#ff0000", "#ff0000"));
        testing::WriteWholeFile(assets_.path() / "world/blue.svg", Square("#0000ff", "#0000ff"));
        testing::WriteWholeFile(assets_.path() / "world/white.svg", Square("#ffffff", "#ffffff"));
        testing::WriteWholeFile(assets_.path() / "world/halves.svg", Square("#00ff00", "#000000"));
        resources_ = std::make_unique<Resources>(assets_.path());
        pictures_ = std::make_unique<TextureCache>(*resources_);
        painter_ = std::make_unique<WorldPainter>(*batch_, *resources_);
        world_.pictures = &table_;
        // 320 x 240 pixels show 80 x 60 world units around the origin: 4 pixels a unit.
        world_.camera.orthographicSize = 30.0f;
    }

    void TearDown() override {
        if (pictures_) {
            pictures_->Clear();
        }
        pictures_.reset();
        painter_.reset();
        batch_.reset();
        gl_.reset();
        window_.reset();
    }

    WorldSprite Sprite(const char* name, Vec2 at, int order) {
        WorldSprite s;
        s.picture = table_.Intern(name);
        s.position = at;
        s.size = {20.0f, 20.0f};
        s.order = order;
        s.sequence = static_cast<std::uint32_t>(world_.sprites.size());
        return s;
    }

    // Draws the world and reads the frame back through a screenshot, which is also kept for a
    // look (HEXFRONT_SCREENSHOT_DIR).
    SDL_Surface* Draw(const char* shotName) {
        EXPECT_TRUE(gl_->BeginScene({kWidth, kHeight}, 0.0f, 0.0f, 0.0f, 0.0f).ok());
        batch_->Begin(kWidth, kHeight);
        painter_->Paint(world_, {kWidth, kHeight});
        drawn_ = painter_->SpritesDrawnLastFrame();
        batch_->End();
        calls_ = batch_->DrawCallsLastFrame();
        return Shoot(shotName);
    }

    // One region of a texture stretched over the whole window, read back.
    SDL_Surface* DrawOverWindow(const GlTexture& texture, TextureRegion region,
                                const char* shotName) {
        EXPECT_TRUE(gl_->BeginScene({kWidth, kHeight}, 0.0f, 0.0f, 0.0f, 0.0f).ok());
        batch_->Begin(kWidth, kHeight);
        batch_->DrawRegion(texture, region, {0.0f, 0.0f, kWidth, kHeight}, {}, false);
        batch_->End();
        return Shoot(shotName);
    }

    SDL_Surface* Shoot(const char* shotName) {
        gl_->FinishFrame();
        const char* dir = std::getenv("HEXFRONT_SCREENSHOT_DIR");
        const std::filesystem::path file =
            (dir != nullptr ? std::filesystem::path(dir) : shots_.path()) / shotName;
        EXPECT_TRUE(gl_->SaveScreenshot(file).ok());
        window_->Present();
        SDL_Surface* shot = IMG_Load(file.c_str());
        EXPECT_NE(shot, nullptr);
        return shot;
    }

    // The pixel at a world point.
    Rgb At(SDL_Surface* shot, Vec2 world) const {
        const Vec2 p = world_.camera.WorldToScreen(world, {kWidth, kHeight});
        Uint8 r = 0, g = 0, b = 0;
        SDL_LockSurface(shot);
        const auto* row = static_cast<const Uint8*>(shot->pixels) +
                          static_cast<std::ptrdiff_t>(p.y) * shot->pitch;
        const Uint32 pixel =
            *reinterpret_cast<const Uint32*>(row + static_cast<std::ptrdiff_t>(p.x) * 4);
        SDL_GetRGB(pixel, shot->format, &r, &g, &b);
        SDL_UnlockSurface(shot);
        return {r, g, b};
    }

    testing::TempDir assets_;
    testing::TempDir shots_;
    std::unique_ptr<GameWindow> window_;
    std::unique_ptr<GlRenderer> gl_;
    std::unique_ptr<SpriteBatch> batch_;
    std::unique_ptr<Resources> resources_;
    std::unique_ptr<TextureCache> pictures_;
    std::unique_ptr<WorldPainter> painter_;
    PictureTable table_;
    WorldDrawing world_;
    int drawn_ = 0;
    int calls_ = 0;
};

TEST_F(WorldPainterWindow, HigherOrdersCoverLowerOnesAndEqualOrdersKeepTheirBuildOrder) {
    // Listed first but drawn last: the blue square's order is higher.
    world_.sprites.push_back(Sprite("world/blue.svg", {-10.0f, 0.0f}, 10));
    world_.sprites.push_back(Sprite("world/red.svg", {0.0f, 0.0f}, 5));
    // Two of one order: the one built later is on top.
    world_.sprites.push_back(Sprite("world/red.svg", {-20.0f, 18.0f}, 7));
    world_.sprites.push_back(Sprite("world/blue.svg", {-10.0f, 18.0f}, 7));
    // A unit of the units layer covers a cell picture of any order.
    WorldSprite unit = Sprite("world/red.svg", {22.0f, 18.0f}, -100);
    unit.layer = WorldLayer::units;
    world_.sprites.push_back(unit);
    world_.sprites.push_back(Sprite("world/blue.svg", {30.0f, 18.0f}, 1000));
    SDL_Surface* shot = Draw("world_order.png");
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(drawn_, 6);
    const Rgb overlap = At(shot, {-5.0f, 0.0f});
    EXPECT_GT(overlap.b, 200) << "the higher order covers the overlap";
    EXPECT_LT(overlap.r, 50);
    const Rgb redOnly = At(shot, {5.0f, 0.0f});
    EXPECT_GT(redOnly.r, 200);
    const Rgb tie = At(shot, {-15.0f, 18.0f});
    EXPECT_GT(tie.b, 200) << "of two equal orders the later one is on top";
    const Rgb layered = At(shot, {26.0f, 18.0f});
    EXPECT_GT(layered.r, 200) << "the units layer covers every cell layer";
    const Rgb empty = At(shot, {0.0f, -25.0f});
    EXPECT_LT(empty.r + empty.g + empty.b, 30);
    SDL_FreeSurface(shot);
}

TEST_F(WorldPainterWindow, MirrorsTintsAndFades) {
    world_.sprites.push_back(Sprite("world/halves.svg", {-20.0f, 0.0f}, 0));
    WorldSprite mirrored = Sprite("world/halves.svg", {20.0f, 0.0f}, 0);
    mirrored.flipX = true;
    world_.sprites.push_back(mirrored);
    WorldSprite tinted = Sprite("world/white.svg", {0.0f, 20.0f}, 0);
    tinted.tint = {1.0f, 1.0f, 0.0f, 1.0f};
    world_.sprites.push_back(tinted);
    WorldSprite faded = Sprite("world/white.svg", {0.0f, -20.0f}, 0);
    faded.alpha = 0.0f;
    world_.sprites.push_back(faded);
    SDL_Surface* shot = Draw("world_flip_tint.png");
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(drawn_, 3) << "a sprite faded out is not drawn";
    EXPECT_GT(At(shot, {-25.0f, 0.0f}).g, 200) << "green on the left as drawn";
    EXPECT_LT(At(shot, {-15.0f, 0.0f}).g, 50);
    EXPECT_LT(At(shot, {15.0f, 0.0f}).g, 50) << "mirrored: black on the left";
    EXPECT_GT(At(shot, {25.0f, 0.0f}).g, 200);
    const Rgb yellow = At(shot, {0.0f, 20.0f});
    EXPECT_GT(yellow.r, 200);
    EXPECT_GT(yellow.g, 200);
    EXPECT_LT(yellow.b, 50);
    const Rgb none = At(shot, {0.0f, -20.0f});
    EXPECT_LT(none.r + none.g + none.b, 30);
    SDL_FreeSurface(shot);
}

TEST_F(WorldPainterWindow, PicturesSideBySideOnAPageShareACallAndKeepTheirEdges) {
    WorldSprite red = Sprite("world/red.svg", {-15.0f, 0.0f}, 0);
    WorldSprite blue = Sprite("world/blue.svg", {15.0f, 0.0f}, 0);
    red.size = blue.size = {24.0f, 24.0f};
    world_.camera.orthographicSize = 60.0f;  // 2 pixels a unit: 48-pixel squares
    world_.sprites = {red, blue};
    SDL_Surface* shot = Draw("world_atlas_page.png");
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(painter_->atlas().PageCount(), 1u);
    EXPECT_EQ(calls_, 1) << "two pictures of one page are one draw call";
    EXPECT_GT(At(shot, {-15.0f, 0.0f}).r, 200);
    EXPECT_GT(At(shot, {15.0f, 0.0f}).b, 200);
    SDL_FreeSurface(shot);

    // Red went on the page first with blue straight to its right and nothing below it. Stretched
    // over the whole window, red's edges would turn blue or fade if they sampled past the
    // picture.
    const int raster = RasterStep(48.0f);
    const AtlasPicture* onPage = painter_->atlas().Find("world/red.svg", raster, raster);
    ASSERT_NE(onPage, nullptr);
    SDL_Surface* stretched = DrawOverWindow(painter_->atlas().Page(onPage->page), onPage->region,
                                            "world_atlas_edges.png");
    ASSERT_NE(stretched, nullptr);
    world_.camera.orthographicSize = 30.0f;  // At() in the window's 80 x 60 units again
    for (const Vec2 edge : {Vec2{39.9f, 0.0f}, Vec2{-39.9f, 0.0f}, Vec2{0.0f, 29.9f},
                            Vec2{0.0f, -29.9f}, Vec2{39.9f, -29.9f}}) {
        SCOPED_TRACE(::testing::PrintToString(edge.x) + ", " + ::testing::PrintToString(edge.y));
        const Rgb seen = At(stretched, edge);
        EXPECT_GT(seen.r, 245);
        EXPECT_LT(seen.b, 10);
    }
    SDL_FreeSurface(stretched);
}

TEST_F(WorldPainterWindow, AZoomRasterisesEveryPictureAgainSharpWithoutAFrameMissingAny) {
    // More pictures than a frame rasterises while older rasters can stand in.
    constexpr int kPictures = WorldPainter::kRastersPerFrame + 8;
    std::vector<std::string> names;
    for (int i = 0; i < kPictures; ++i) {
        names.push_back("world/halves" + std::to_string(i) + ".svg");
        testing::WriteWholeFile(assets_.path() / names.back(), Square("#00ff00", "#000000"));
        WorldSprite s = Sprite(names.back().c_str(), {0.0f, 0.0f}, i);
        s.size = {4.0f, 4.0f};
        world_.sprites.push_back(s);
    }
    const auto pixelsWide = [&] { return 4.0f * world_.camera.PixelsPerUnit({kWidth, kHeight}); };
    world_.camera.orthographicSize = 30.0f;  // 16 pixels wide
    SDL_FreeSurface(Draw("world_zoom_far.png"));
    const int far = RasterStep(pixelsWide());
    EXPECT_NE(painter_->atlas().Find(names.back(), far, far), nullptr);

    world_.camera.orthographicSize = 1.0f;  // 480 pixels wide: past the window on every side
    const int close = RasterStep(pixelsWide());
    ASSERT_GE(close, static_cast<int>(pixelsWide()));
    SDL_Surface* first = Draw("world_zoom_close1.png");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(drawn_, kPictures) << "the pictures not yet made again draw from the step before";
    int made = 0;
    for (const std::string& name : names) {
        made += painter_->atlas().Find(name, close, close) != nullptr ? 1 : 0;
    }
    EXPECT_EQ(made, WorldPainter::kRastersPerFrame);
    SDL_FreeSurface(first);

    SDL_Surface* second = Draw("world_zoom_close2.png");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(drawn_, kPictures);
    for (const std::string& name : names) {
        EXPECT_NE(painter_->atlas().Find(name, close, close), nullptr) << name;
    }
    // Sharp: a raster stretched from 16 pixels would blur the edge between the halves over
    // fifteen screen pixels; at the new step it stays within two.
    const float pixel = 1.0f / world_.camera.PixelsPerUnit({kWidth, kHeight});
    const Rgb left = At(second, {-3.0f * pixel, 0.0f});
    const Rgb right = At(second, {3.0f * pixel, 0.0f});
    EXPECT_GT(left.g, 235);
    EXPECT_LT(right.g, 20);
    SDL_FreeSurface(second);
}

TEST_F(WorldPainterWindow, AFullAtlasEmptiesThePageDrawnFromLongestAgoButNeverOneOnScreen) {
    PictureAtlas atlas(*resources_, 1);
    atlas.StartFrame();
    const AtlasPicture* red = atlas.Picture("world/red.svg", 1500, 1500);
    ASSERT_NE(red, nullptr);
    const std::uint64_t before = atlas.Generation();
    atlas.StartFrame();
    // Red's page was not drawn from in this frame: blue takes it.
    const AtlasPicture* blue = atlas.Picture("world/blue.svg", 1500, 1500);
    ASSERT_NE(blue, nullptr);
    EXPECT_EQ(atlas.PageCount(), 1u);
    EXPECT_NE(atlas.Generation(), before);
    EXPECT_EQ(atlas.Find("world/red.svg", 1500, 1500), nullptr);
    // Blue's page is in use in this frame, so red comes back on a page of its own.
    ASSERT_NE(atlas.Picture("world/red.svg", 1500, 1500), nullptr);
    EXPECT_EQ(atlas.PageCount(), 2u);
    blue = atlas.Find("world/blue.svg", 1500, 1500);
    ASSERT_NE(blue, nullptr);

    // What the page holds now is blue, all of it.
    SDL_Surface* shot =
        DrawOverWindow(atlas.Page(blue->page), blue->region, "world_atlas_reused.png");
    ASSERT_NE(shot, nullptr);
    world_.camera.orthographicSize = 30.0f;
    for (const Vec2 at : {Vec2{-39.0f, 29.0f}, Vec2{0.0f, 0.0f}, Vec2{39.0f, -29.0f}}) {
        const Rgb seen = At(shot, at);
        EXPECT_GT(seen.b, 200);
        EXPECT_LT(seen.r, 30);
    }
    SDL_FreeSurface(shot);

    // A picture that cannot be read is tried once, not every frame.
    EXPECT_EQ(atlas.Picture("world/missing.svg", 16, 16), nullptr);
    const int tried = atlas.RasterisedThisFrame();
    EXPECT_EQ(atlas.Picture("world/missing.svg", 16, 16), nullptr);
    EXPECT_EQ(atlas.RasterisedThisFrame(), tried);
    atlas.Clear();
}

// The interface's pictures follow the screen in front: one drawn every frame stays, one no frame
// has drawn for the keeping time is let go (and made again when it is drawn once more), and a
// picture that cannot be loaded is not tried and said again every frame.
TEST_F(WorldPainterWindow, InterfacePicturesNoFrameDrawsAreLetGoButAMissingOneIsSaidOnce) {
    TextureCache& cache = *pictures_;
    ASSERT_NE(cache.Picture("world/red.svg", 16, 16), nullptr);
    ASSERT_NE(cache.Picture("world/blue.svg", 16, 16), nullptr);
    EXPECT_EQ(cache.Picture("world/missing.svg", 16, 16), nullptr);
    EXPECT_EQ(cache.Held(), 3u);
    for (std::uint64_t frame = 0; frame < TextureCache::kKeepFrames; ++frame) {
        cache.StartFrame();
        ASSERT_NE(cache.Picture("world/red.svg", 16, 16), nullptr);
    }
    EXPECT_EQ(cache.Held(), 3u) << "nothing is let go within the keeping time";
    cache.StartFrame();
    EXPECT_EQ(cache.Held(), 2u) << "blue, drawn by no frame since, is let go";
    EXPECT_NE(cache.Picture("world/red.svg", 16, 16), nullptr);
    EXPECT_NE(cache.Picture("world/blue.svg", 16, 16), nullptr) << "made again when drawn";
    EXPECT_EQ(cache.Held(), 3u);
}

}  // namespace
}  // namespace hexfront
