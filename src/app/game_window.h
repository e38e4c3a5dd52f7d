#pragma once
// The SDL window with its OpenGL 3.3 core context. Owning SDL's video subsystem, SDL_image and
// SDL_ttf here means one object starts them and, when it goes, shuts every one of them down.

#include <SDL.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/resources.h"
#include "platform/result.h"

namespace hexfront {

struct PixelSize {
    int width = 0;
    int height = 0;
    bool operator==(const PixelSize&) const = default;
};

// The size a window of `wanted` window units must shrink to so that it fits the display's usable
// area; nothing when it fits already or the display cannot tell.
std::optional<PixelSize> FitToDisplay(int display, PixelSize wanted);

class GameWindow {
  public:
    // Opens a resizable, HiDPI-aware window of width x height window units, made smaller when
    // the display has not that much room (said as a warning when the size was asked for).
    static Result<std::unique_ptr<GameWindow>> Open(const std::string& title, int width, int height,
                                                    bool sizeAsked, bool vsync);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // Window units, what layout uses.
    PixelSize WindowSize() const;
    // Real pixels of the drawable; larger than the window size on a HiDPI screen.
    PixelSize DrawableSize() const;
    void Present();
    // Shows the SVG picture of that name as the window's icon; without it the desktop's default.
    void SetIcon(const Resources& resources, std::string_view picture);
    SDL_Window* Handle() const { return window_; }

  private:
    GameWindow() = default;

    bool videoStarted_ = false;
    bool imageStarted_ = false;
    bool ttfStarted_ = false;
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
};

}  // namespace hexfront
