/*
 * Opens an SDL window with an OpenGL 3.3 core context and takes it all down again in reverse. Open
 * starts video, picture and text support in turn and notes each success in the object's flags, so
 * an early return lets the destructor undo just what had been started. The size is settled before
 * the window is created, and the context is made from the window. The constructor is private, so
 * the other methods work on a window that Open has finished.
 */
#include "app/game_window.h"

#include <SDL_image.h>
#include <SDL_ttf.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/log.h"

namespace hexfront {
namespace {

// glGetString gives null when it fails, for instance with no current context, and a std::string
// must not be built from null.
std::string GlString(GLenum name) {
    const GLubyte* text = glGetString(name);
    return text != nullptr ? std::string(reinterpret_cast<const char*>(text)) : "unknown";
}

// Without a screen SDL falls back to a window nobody can see, and the game would run there until
// killed. That stays possible when asked for by name (SDL_VIDEODRIVER=offscreen); otherwise the
// player learns at once what is missing.
Status RefuseInvisibleDisplay() {
    const char* driver = SDL_GetCurrentVideoDriver();
    // Just the drivers known by name to be invisible are refused; with no name to judge by,
    // start-up goes on.
    if (driver == nullptr) {
        return Status::Ok();
    }
    const std::string name(driver);
    if (name != "offscreen" && name != "dummy") {
        return Status::Ok();
    }
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    // The variable may hold a comma-separated list, so the name is searched for anywhere in it:
    // with "wayland,offscreen" a fall back to offscreen counts as asked for.
    if (asked != nullptr && std::string(asked).find(name) != std::string::npos) {
        return Status::Ok();
    }
    return Status::Failure(
        "there is no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY leads "
        "to one). Start the game inside a desktop session, or under xvfb-run for screenshots; "
        "hexfront-sim plays matches without a window");
}

}  // namespace

std::optional<PixelSize> FitToDisplay(int display, PixelSize wanted) {
    SDL_Rect usable;
    // A failed query or an empty area leaves the wanted size alone instead of shrinking the window
    // to nothing.
    if (SDL_GetDisplayUsableBounds(display, &usable) != 0 || usable.w <= 0 || usable.h <= 0) {
        return std::nullopt;
    }
    if (wanted.width <= usable.w && wanted.height <= usable.h) {
        return std::nullopt;
    }
    // Width and height are cut independently, so the proportions may change: 1600 x 900 on a
    // usable area of 1280 x 1000 becomes 1280 x 900.
    return PixelSize{std::min(wanted.width, usable.w), std::min(wanted.height, usable.h)};
}

Result<std::unique_ptr<GameWindow>> GameWindow::Open(const std::string& title, int width,
                                                     int height, bool sizeAsked, bool vsync) {
    using Opened = Result<std::unique_ptr<GameWindow>>;
    // Built step by step so that whatever started is shut down again if a later step fails.
    std::unique_ptr<GameWindow> window(new GameWindow());
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        return Opened::Failure(std::string("cannot start SDL video: ") + SDL_GetError());
    }
    window->videoStarted_ = true;
    // SDL_Init picks the driver, so this check has to come after it.
    if (Status display = RefuseInvisibleDisplay(); !display) {
        return Opened::Failure(display.error());
    }
    // IMG_Init returns the set of formats that are ready, not an error code, so the PNG bit itself
    // is tested.
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
        return Opened::Failure(std::string("cannot start SDL_image: ") + IMG_GetError());
    }
    window->imageStarted_ = true;
    if (TTF_Init() != 0) {
        return Opened::Failure(std::string("cannot start SDL_ttf: ") + TTF_GetError());
    }
    window->ttfStarted_ = true;

    // SDL reads these attributes while creating the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    // The scene is drawn off screen and copied over whole, so the window needs no depth buffer.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    if (const std::optional<PixelSize> fitted = FitToDisplay(0, {width, height})) {
        const std::string message =
            "A window of " + std::to_string(width) + " x " + std::to_string(height) +
            " is larger than the display; it opens at " + std::to_string(fitted->width) + " x " +
            std::to_string(fitted->height);
        // The player hears of it when they asked for the size; the usual size shrinks quietly.
        if (sizeAsked) {
            Log::Warning(message);
        } else {
            Log::Info(message);
        }
        // The message above names both sizes, so the wanted size is overwritten after it is built.
        width = fitted->width;
        height = fitted->height;
    }
    window->window_ = SDL_CreateWindow(
        title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window->window_ == nullptr) {
        return Opened::Failure(std::string("cannot open the window: ") + SDL_GetError());
    }
    // Creating the context also makes it current on this thread, which the version check and the
    // GlString calls below depend on.
    window->context_ = SDL_GL_CreateContext(window->window_);
    if (window->context_ == nullptr) {
        return Opened::Failure(std::string("cannot create an OpenGL 3.3 core context: ") +
                               SDL_GetError());
    }
    // epoxy reports ten times the major version plus the minor one: 3.3 gives 33, 4.6 gives 46.
    if (epoxy_gl_version() < 33) {
        return Opened::Failure("the OpenGL context is version " +
                               std::to_string(epoxy_gl_version()) + ", 3.3 is needed");
    }
    // Missing vertical sync does not stop the start, and a failure to switch it off is passed over
    // silently.
    if (SDL_GL_SetSwapInterval(vsync ? 1 : 0) != 0 && vsync) {
        Log::Info(std::string("Vertical sync is not available: ") + SDL_GetError());
    }
    Log::Info("OpenGL " + GlString(GL_VERSION) + " on " + GlString(GL_RENDERER));
    return Opened(std::move(window));
}

// The context goes before its window, and the window before SDL itself. Objects that own OpenGL
// names must be destroyed before this one, because their destructors still call OpenGL.
GameWindow::~GameWindow() {
    if (context_ != nullptr) {
        SDL_GL_DeleteContext(context_);
    }
    if (window_ != nullptr) {
        SDL_DestroyWindow(window_);
    }
    if (ttfStarted_) {
        TTF_Quit();
    }
    if (imageStarted_) {
        IMG_Quit();
    }
    if (videoStarted_) {
        SDL_Quit();
    }
}

PixelSize GameWindow::WindowSize() const {
    PixelSize size;
    SDL_GetWindowSize(window_, &size.width, &size.height);
    return size;
}

PixelSize GameWindow::DrawableSize() const {
    PixelSize size;
    SDL_GL_GetDrawableSize(window_, &size.width, &size.height);
    return size;
}

// After the swap the back buffer's contents are undefined, so a screenshot has to be read before
// this call.
void GameWindow::Present() {
    SDL_GL_SwapWindow(window_);
}

void GameWindow::SetIcon(const Resources& resources, std::string_view picture) {
    constexpr int kIconPixels = 64;
    const Result<std::vector<std::uint8_t>> bytes = resources.ReadBytes(picture);
    if (!bytes) {
        Log::Info("No window icon: " + bytes.error());
        return;
    }
    // The stream reads directly from `bytes` without copying, so the vector must outlive it.
    SDL_RWops* stream = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
    SDL_Surface* icon =
        stream != nullptr ? IMG_LoadSizedSVG_RW(stream, kIconPixels, kIconPixels) : nullptr;
    // The SVG loader leaves the stream open, so it is closed here whether or not the picture
    // loaded.
    if (stream != nullptr) {
        SDL_RWclose(stream);
    }
    if (icon == nullptr) {
        // SDL_image shares SDL's error text, so this message also covers a stream that could not
        // be made.
        Log::Info("No window icon: " + std::string(IMG_GetError()));
        return;
    }
    SDL_SetWindowIcon(window_, icon);
    // SDL keeps its own copy of the icon, so the surface can go at once.
    SDL_FreeSurface(icon);
}

}  // namespace hexfront
