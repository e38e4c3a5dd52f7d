#pragma once
// Compiling and linking the few GLSL 3.30 programs the renderer uses.

#include <epoxy/gl.h>

#include <string>

#include "platform/result.h"

namespace hexfront {

// Owns one linked program; move-only, deleted with the object. Needs a current GL context.
class GlProgram {
  public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(GlProgram&& other) noexcept;
    GlProgram& operator=(GlProgram&& other) noexcept;
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    static Result<GlProgram> Build(const char* name, const char* vertexSource,
                                   const char* fragmentSource);

    GLuint Id() const { return id_; }
    GLint Uniform(const char* uniformName) const;

  private:
    explicit GlProgram(GLuint id) : id_(id) {}
    GLuint id_ = 0;
};

}  // namespace hexfront
