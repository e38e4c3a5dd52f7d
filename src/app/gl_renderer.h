#pragma once
// The frame's two passes: the scene is drawn into an off-screen colour buffer the size of the
// drawable, then copied to the window through the screen filter (grey scale of adjustable
// strength, and later whatever else the whole screen needs). Screenshots read back that final
// image, so they show exactly what the player sees.

#include <epoxy/gl.h>

#include <filesystem>

#include "app/game_window.h"
#include "app/gl_shader.h"
#include "platform/result.h"

namespace hexfront {

class GlRenderer {
  public:
    static Result<GlRenderer> Create();
    ~GlRenderer();
    GlRenderer(GlRenderer&& other) noexcept;
    GlRenderer& operator=(GlRenderer&&) = delete;
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    // Binds the scene buffer (remade when the drawable changed size) and clears it.
    Status BeginScene(PixelSize drawable, float red, float green, float blue);
    // Draws the scene to the window with the grey-scale filter: 0 = colour, 1 = grey.
    void FinishFrame(float grayscale);
    // Writes the window's current image as a PNG; call after FinishFrame, before presenting.
    Status SaveScreenshot(const std::filesystem::path& file) const;

  private:
    explicit GlRenderer(GlProgram post);
    Status ResizeScene(PixelSize drawable);
    void ReleaseScene();

    GlProgram post_;
    GLint strengthUniform_ = -1;
    GLuint emptyVertexArray_ = 0;
    GLuint sceneFramebuffer_ = 0;
    GLuint sceneTexture_ = 0;
    PixelSize sceneSize_;
};

}  // namespace hexfront
