#include "app/game_window.h"

#include <SDL_image.h>
#include <SDL_ttf.h>
#include <epoxy/gl.h>

#include "platform/log.h"

namespace hexfront {
namespace {

std::string GlString(GLenum name) {
    const GLubyte* text = glGetString(name);
    return text != nullptr ? std::string(reinterpret_cast<const char*>(text)) : "unknown";
}

}  // namespace

Result<std::unique_ptr<GameWindow>> GameWindow::Open(const std::string& title, int width,
                                                     int height, bool vsync) {
    using Opened = Result<std::unique_ptr<GameWindow>>;
    // Built step by step so that whatever started is shut down again if a later step fails.
    std::unique_ptr<GameWindow> window(new GameWindow());
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        return Opened::Failure(std::string("cannot start SDL video: ") + SDL_GetError());
    }
    window->videoStarted_ = true;
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
        return Opened::Failure(std::string("cannot start SDL_image: ") + IMG_GetError());
    }
    window->imageStarted_ = true;
    if (TTF_Init() != 0) {
        return Opened::Failure(std::string("cannot start SDL_ttf: ") + TTF_GetError());
    }
    window->ttfStarted_ = true;

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    // The scene is drawn off screen and copied over whole, so the window needs no depth buffer.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    window->window_ = SDL_CreateWindow(
        title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window->window_ == nullptr) {
        return Opened::Failure(std::string("cannot open the window: ") + SDL_GetError());
    }
    window->context_ = SDL_GL_CreateContext(window->window_);
    if (window->context_ == nullptr) {
        return Opened::Failure(std::string("cannot create an OpenGL 3.3 core context: ") +
                               SDL_GetError());
    }
    if (epoxy_gl_version() < 33) {
        return Opened::Failure("the OpenGL context is version " +
                               std::to_string(epoxy_gl_version()) + ", 3.3 is needed");
    }
    if (SDL_GL_SetSwapInterval(vsync ? 1 : 0) != 0 && vsync) {
        Log::Warning(std::string("vertical sync is not available: ") + SDL_GetError());
    }
    Log::Info("OpenGL " + GlString(GL_VERSION) + " on " + GlString(GL_RENDERER));
    return Opened(std::move(window));
}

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

void GameWindow::Present() {
    SDL_GL_SwapWindow(window_);
}

}  // namespace hexfront
