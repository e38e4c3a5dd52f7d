#pragma once
// The frame: with the grey-scale filter on, the scene is drawn into an off-screen colour buffer
// the size of the drawable, then copied to the window through the filter (grey scale of
// adjustable strength); with it off (strength 0, the usual case) the scene is drawn straight into
// the window, with no off-screen buffer held and no second pass over every pixel. Screenshots read
// back the window's final image, so they show exactly what the player sees.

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

    // Binds what the frame is drawn into and clears it: the window itself when `grayscale` (0 =
    // colour, 1 = grey) is 0, else the scene buffer (made, or remade when the drawable changed
    // size).
    Status BeginScene(PixelSize drawable, float grayscale, float red, float green, float blue);
    // With the filter on, draws the scene buffer to the window through it.
    void FinishFrame();
    // Writes the window's current image as a PNG; call after FinishFrame, before presenting.
    Status SaveScreenshot(const std::filesystem::path& file) const;

  private:
    explicit GlRenderer(GLuint emptyVertexArray);
    bool FilterReady();
    Status ResizeScene(PixelSize drawable);
    void ReleaseScene();

    GlProgram post_;
    GLint strengthUniform_ = -1;
    bool postFailed_ = false;  // said once; the screen stays in colour
    GLuint emptyVertexArray_ = 0;
    GLuint sceneFramebuffer_ = 0;
    GLuint sceneTexture_ = 0;
    PixelSize sceneSize_;
    PixelSize drawnSize_;     // of the frame now being drawn
    float grayscale_ = 0.0f;  // of the frame now being drawn
};

}  // namespace hexfront
