/*
 * Opens a window and draws the board, an emblem and a greeting in it until the player quits or the
 * requested number of frames is done. RunFirstWindow sets up the log and the assets, then
 * RunWindow creates the window, the renderer and the scene's parts in that order, since the later
 * ones need its GL context. Each pass of the loop polls events, measures the window, makes sure
 * the font suits the pixel density, draws and presents. Layout is in window units; pixelScale
 * converts to device pixels where sharpness matters.
 */
#include "app/first_window.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "app/board_painter.h"
#include "app/board_placement.h"
#include "app/game_window.h"
#include "app/gl_renderer.h"
#include "app/process_stats.h"
#include "app/sprite_batch.h"
#include "app/text_renderer.h"
#include "app/texture_cache.h"
#include "platform/data_folder.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/resources.h"

namespace hexfront {
namespace {

constexpr int kBoardSide = 10;
constexpr const char* kEmblem = "images/hexfront_emblem.svg";
// One line in Latin, Cyrillic, Chinese and Japanese, to see every script the game speaks.
constexpr const char* kGreeting = "Hexfront — Вперёд, командир! 前进，指挥官！ 前進せよ、司令官！";
constexpr int kTextPoints = 24;
constexpr float kMargin = 16.0f;
// Dark blue-grey behind everything.
constexpr float kBackground[3] = {0.13f, 0.16f, 0.21f};
constexpr SpriteColour kTextColour{236, 232, 214, 255};

// What the frame needs besides the window and the renderer; dropped before the GL context goes.
struct SceneParts {
    SpriteBatch batch;
    TextureCache pictures;
    std::optional<TextRenderer> text;
    // The density the open font was made for; 0 matches no real one, so the first frame opens the
    // font.
    float textScale = 0.0f;
    // Once set, the font is not tried again, which also keeps the error from being logged every
    // frame.
    bool fontFailureLogged = false;
};

// Called every frame, and returns at once while the density is unchanged. If reopening fails, the
// old font is already gone and the scene goes on without text.
void EnsureFont(SceneParts& parts, const Resources& resources, float pixelScale) {
    if (parts.textScale == pixelScale || parts.fontFailureLogged) {
        return;
    }
    // The face is opened again when the window moves to a screen of another density.
    parts.text.reset();
    Result<TextRenderer> opened =
        TextRenderer::Open(TextRenderer::FontCandidates(resources.Root()), kTextPoints, pixelScale);
    if (opened) {
        parts.text.emplace(std::move(opened).value());
        parts.textScale = pixelScale;
    } else {
        Log::Error("Text is not shown: " + opened.error());
        parts.fontFailureLogged = true;
    }
}

void DrawScene(SceneParts& parts, const BoardPainter& board, PixelSize window, float pixelScale) {
    const auto width = static_cast<float>(window.width);
    const auto height = static_cast<float>(window.height);
    parts.batch.Begin(width, height);

    // Without a font the size is zero, so the text takes no room and the board gets the whole
    // height between the margins.
    const Vec2 textSize = parts.text ? parts.text->Measure(kGreeting) : Vec2{};
    // Text 30 units high reserves 46, so a window 800 high leaves the board 800 - 32 - 46 = 722.
    const float textBand = textSize.y > 0.0f ? textSize.y + kMargin : 0.0f;
    const SpriteRect boardArea{kMargin, kMargin, width - 2.0f * kMargin,
                               height - 2.0f * kMargin - textBand};
    board.Draw(parts.batch, FitBoard(kBoardSide, boardArea));

    // The emblem sits in the top-left corner, which the hexagon leaves free.
    const float emblemSide = std::clamp(std::min(width, height) * 0.2f, 48.0f, 220.0f);
    // The picture is requested in device pixels and drawn in window units, so 144 units at a scale
    // of 2 ask for 288 pixels and stay sharp.
    const int emblemPixels = static_cast<int>(std::lround(emblemSide * pixelScale));
    if (const GlTexture* emblem = parts.pictures.Picture(kEmblem, emblemPixels, emblemPixels)) {
        parts.batch.DrawImage(*emblem, {kMargin, kMargin, emblemSide, emblemSide});
    }

    if (parts.text && textSize.x > 0.0f) {
        // Centred, but text wider than the window starts at the margin, so its beginning stays
        // visible.
        const float x = std::max(kMargin, (width - textSize.x) * 0.5f);
        const float y = height - kMargin - textSize.y;
        // Added before the text so that it lies behind it, reaching half a margin above and below
        // the line.
        parts.batch.FillRect({0.0f, y - kMargin * 0.5f, width, textSize.y + kMargin},
                             SpriteColour{14, 18, 26, 200});
        parts.text->Draw(parts.batch, kGreeting, x, y, kTextColour);
    }
    parts.batch.End();
}

// Empties the whole event queue even after finding a request to quit; events other than closing
// the window and Escape are discarded.
bool QuitRequested() {
    SDL_Event event;
    bool quit = false;
    while (SDL_PollEvent(&event) != 0) {
        if (event.type == SDL_QUIT) {
            quit = true;
        } else if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_ESCAPE) {
            quit = true;
        }
    }
    return quit;
}

// The window's lifetime: everything made here is gone, GL objects first, before it returns.
int RunWindow(const AppOptions& options, const Resources& resources,
              std::chrono::steady_clock::time_point launched) {
    // A run that only takes a screenshot need not wait for the display's refresh.
    const bool vsync = !options.frames.has_value();
    // Declared before everything that uses GL, so it is destroyed last, on the early returns as
    // well.
    Result<std::unique_ptr<GameWindow>> opened =
        GameWindow::Open("Hexfront", options.width, options.height, vsync);
    if (!opened) {
        Log::Error("The game cannot start: " + opened.error());
        return 1;
    }
    GameWindow& window = **opened;
    Result<GlRenderer> renderer = GlRenderer::Create();
    Result<SpriteBatch> batch = SpriteBatch::Create();
    if (!renderer || !batch) {
        Log::Error("The game cannot draw: " + (renderer ? batch.error() : renderer.error()));
        return 1;
    }
    GlRenderer gl = std::move(renderer).value();
    SceneParts parts{std::move(batch).value(), TextureCache(resources), std::nullopt, 0.0f, false};

    // The painter keeps a reference to this shape, so it has to stay alive as long as the board.
    const HexBoardShape shape(kBoardSide);
    GameRandom cosmetic;
    const BoardPainter board(shape, cosmetic);

    int drawn = 0;
    const auto loopStarted = std::chrono::steady_clock::now();
    int status = 0;
    while (!QuitRequested()) {
        const PixelSize windowSize = window.WindowSize();
        const PixelSize drawable = window.DrawableSize();
        // A drawable 2560 wide in a window 1280 wide gives 2. A width of zero falls back to 1
        // instead of dividing by it.
        const float pixelScale = windowSize.width > 0 ? static_cast<float>(drawable.width) /
                                                            static_cast<float>(windowSize.width)
                                                      : 1.0f;
        if (drawable.width <= 0 || drawable.height <= 0) {
            // A minimised window has nothing to draw into; wait for it to come back.
            SDL_Delay(50);
            continue;
        }
        if (Status begun = gl.BeginScene(drawable, kBackground[0], kBackground[1], kBackground[2]);
            !begun) {
            Log::Error("The game cannot draw: " + begun.error());
            status = 1;
            break;
        }
        EnsureFont(parts, resources, pixelScale);
        DrawScene(parts, board, windowSize, pixelScale);
        gl.FinishFrame(options.grayscale);
        ++drawn;
        // Without a frame count no frame is the last and the loop runs until the player quits. A
        // count of 0 still draws one frame, because the test follows the drawing.
        const bool last = options.frames && drawn >= *options.frames;
        // The picture is saved on the last counted frame only. If that fails, the frame is still
        // shown and the run ends with status 1.
        if (last && options.screenshot) {
            if (Status saved = gl.SaveScreenshot(*options.screenshot); saved) {
                Log::Info("Screenshot " + options.screenshot->string() + " (" +
                          std::to_string(drawable.width) + "x" + std::to_string(drawable.height) +
                          ")");
            } else {
                Log::Error("The screenshot failed: " + saved.error());
                status = 1;
            }
        }
        window.Present();
        // Logged after presenting, so the time from launch includes showing the frame.
        if (drawn == 1) {
            Log::Info("first frame after " +
                      std::to_string(std::lround(MillisecondsSince(launched))) + " ms (" +
                      std::to_string(parts.batch.DrawCallsLastFrame()) + " draw calls)");
        }
        if (last) {
            break;
        }
    }
    if (drawn > 1) {
        char average[32];
        // Total time since the loop began over frames drawn, waits while minimised included: 300
        // ms for 20 frames prints 15.00.
        std::snprintf(average, sizeof(average), "%.2f", MillisecondsSince(loopStarted) / drawn);
        Log::Info(std::to_string(drawn) + " frames, " + average + " ms per frame");
    }
    // Textures and fonts go while the context they belong to is still alive.
    parts.pictures.Clear();
    parts.text.reset();
    return status;
}

}  // namespace

// The log level is set first so that it governs every later message. A missing assets folder only
// brings a warning; the exit status is whatever RunWindow returns.
int RunFirstWindow(const AppOptions& options, const char* argv0,
                   std::chrono::steady_clock::time_point launched) {
    Log::SetLevel(options.verbose ? LogLevel::Debug : LogLevel::Info);
    const Resources resources(Resources::Locate(options.assetsDir, argv0));
    std::error_code error;
    if (!std::filesystem::is_directory(resources.Root(), error)) {
        Log::Warning("The assets folder " + resources.Root().string() +
                     " does not exist; pictures will be missing");
    }
    Log::Info("Assets: " + resources.Root().string());
    Log::Info("Data folder: " + DataFolder::DefaultRoot(options.dataDir).string());

    const int status = RunWindow(options, resources, launched);
    Log::Info("peak resident memory " + std::to_string(PeakResidentKiB() / 1024) + " MiB (" +
              std::to_string(PeakResidentKiB()) + " KiB)");
    return status;
}

}  // namespace hexfront
