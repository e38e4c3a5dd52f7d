#include "app/sdl_platform.h"

#include <SDL.h>

#include <string>

#include "platform/log.h"

namespace hexfront {

SdlPlatform::SdlPlatform(GameWindow& window, AudioMixer& mixer, bool windowed)
    : window_(window), mixer_(mixer), windowed_(windowed) {}

int SdlPlatform::ScreenWidth() const {
    // The window's own width in pixels, not the desktop's: a window on a wide desktop lays its
    // interface out for the room it has.
    return window_.DrawableSize().width;
}

std::optional<ScreenSize> SdlPlatform::DisplaySize() const {
    SDL_DisplayMode mode;
    const int display = std::max(0, SDL_GetWindowDisplayIndex(window_.Handle()));
    if (SDL_GetDesktopDisplayMode(display, &mode) != 0) {
        return std::nullopt;
    }
    // On a HiDPI screen the desktop is measured in points; the resolutions count pixels.
    const PixelSize units = window_.WindowSize();
    const PixelSize pixels = window_.DrawableSize();
    const double density = units.width > 0 ? static_cast<double>(pixels.width) / units.width : 1.0;
    return ScreenSize{static_cast<int>(mode.w * density + 0.5),
                      static_cast<int>(mode.h * density + 0.5)};
}

bool SdlPlatform::KeepWindowed(const char* what) {
    if (!windowed_) {
        return false;
    }
    if (!windowedLogged_) {
        Log::Info(std::string("The window keeps its size (--windowed); ") + what +
                  " is not applied");
        windowedLogged_ = true;
    }
    return true;
}

void SdlPlatform::SetVSync(bool on) {
    if (SDL_GL_SetSwapInterval(on ? 1 : 0) != 0 && on) {
        Log::Info(std::string("Vertical sync is not available: ") + SDL_GetError());
    }
}

void SdlPlatform::SetFullScreen(bool on) {
    if (KeepWindowed("full screen")) {
        return;
    }
    if (SDL_SetWindowFullscreen(window_.Handle(), on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::Warning(std::string("Full screen is not available: ") + SDL_GetError());
    }
}

void SdlPlatform::SetScreenSize(int width, int height, bool fullScreen) {
    if (KeepWindowed("the resolution")) {
        return;
    }
    SDL_Window* handle = window_.Handle();
    if (fullScreen) {
        // A real change of the screen's mode, to the closest the screen offers.
        SDL_DisplayMode wanted{SDL_PIXELFORMAT_UNKNOWN, width, height, 0, nullptr};
        SDL_DisplayMode closest;
        const int display = std::max(0, SDL_GetWindowDisplayIndex(handle));
        if (SDL_GetClosestDisplayMode(display, &wanted, &closest) != nullptr) {
            SDL_SetWindowDisplayMode(handle, &closest);
        }
        if (SDL_SetWindowFullscreen(handle, SDL_WINDOW_FULLSCREEN) != 0) {
            Log::Warning(std::string("Full screen is not available: ") + SDL_GetError());
        }
        return;
    }
    SDL_SetWindowFullscreen(handle, 0);
    // A window is never made larger than its display.
    if (const auto fitted =
            FitToDisplay(std::max(0, SDL_GetWindowDisplayIndex(handle)), {width, height})) {
        Log::Info("The window of " + std::to_string(width) + " x " + std::to_string(height) +
                  " does not fit the display; it is made " + std::to_string(fitted->width) + " x " +
                  std::to_string(fitted->height));
        width = fitted->width;
        height = fitted->height;
    }
    SDL_SetWindowSize(handle, width, height);
    SDL_SetWindowPosition(handle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

void SdlPlatform::SetInterfaceScale(float scale) {
    // The scene sets its own interface; the window has nothing to change.
    Log::Debug("Interface scale " + std::to_string(scale));
}

void SdlPlatform::SetGroupVolume(VolumeGroup group, float volume) {
    mixer_.SetGroupVolume(group, volume);
}

void SdlPlatform::SetNeverSleep(bool never) {
    if (never) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

}  // namespace hexfront
