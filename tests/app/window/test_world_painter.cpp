// Draws world sprites in a real window (under Xvfb in CI) and reads the pixels back: the sprite
// of the higher drawing order covers the other whatever the list's order, equal orders draw in
// the order they were built, a mirrored picture shows its halves swapped, and the tint tints.

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "app/game_window.h"
#include "app/gl_renderer.h"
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
        world_.pictures = &table_;
        // 320 x 240 pixels show 80 x 60 world units around the origin: 4 pixels a unit.
        world_.camera.orthographicSize = 30.0f;
    }

    void TearDown() override {
        if (pictures_) {
            pictures_->Clear();
        }
        pictures_.reset();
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
        EXPECT_TRUE(gl_->BeginScene({kWidth, kHeight}, 0.0f, 0.0f, 0.0f).ok());
        batch_->Begin(kWidth, kHeight);
        WorldPainter painter(*batch_, *pictures_);
        painter.Paint(world_, {kWidth, kHeight});
        drawn_ = painter.SpritesDrawnLastFrame();
        batch_->End();
        gl_->FinishFrame(0.0f);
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
    PictureTable table_;
    WorldDrawing world_;
    int drawn_ = 0;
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

}  // namespace
}  // namespace hexfront
