/*
 * Turns a pair of GLSL sources into a linked program and owns the result. Build compiles both
 * stages, links them and hands back a GlProgram, or a failure that carries the driver's log. On
 * each failure path the OpenGL objects made so far are deleted before returning. An id of 0 stands
 * for no program, both in a default object and in one that has been moved from.
 */
#include "app/gl_shader.h"

#include <utility>
#include <vector>

namespace hexfront {
namespace {

// Shaders and programs have separate query functions, so the caller must say which kind `object`
// is.
std::string InfoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    if (isProgram) {
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    } else {
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    }
    // The length counts the closing zero, so 1 means an empty log.
    if (length <= 1) {
        return "no details";
    }
    std::vector<char> text(static_cast<std::size_t>(length));
    if (isProgram) {
        glGetProgramInfoLog(object, length, nullptr, text.data());
    } else {
        glGetShaderInfoLog(object, length, nullptr, text.data());
    }
    return std::string(text.data());
}

// On success the caller owns the shader and must delete it.
Result<GLuint> Compile(const char* name, GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled != GL_TRUE) {
        // The log belongs to the shader, so it is copied out before the shader is deleted.
        const std::string details = InfoLog(shader, false);
        glDeleteShader(shader);
        return Result<GLuint>::Failure(std::string("the ") + name +
                                       (stage == GL_VERTEX_SHADER ? " vertex" : " fragment") +
                                       " shader does not compile: " + details);
    }
    return shader;
}

}  // namespace

GlProgram::~GlProgram() {
    if (id_ != 0) {
        glDeleteProgram(id_);
    }
}

GlProgram::GlProgram(GlProgram&& other) noexcept : id_(std::exchange(other.id_, 0)) {}

GlProgram& GlProgram::operator=(GlProgram&& other) noexcept {
    if (this != &other) {
        // The program held until now is deleted first, or its name would be lost. The
        // self-assignment check above keeps that from destroying the very program being kept.
        if (id_ != 0) {
            glDeleteProgram(id_);
        }
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

Result<GlProgram> GlProgram::Build(const char* name, const char* vertexSource,
                                   const char* fragmentSource) {
    const Result<GLuint> vertex = Compile(name, GL_VERTEX_SHADER, vertexSource);
    if (!vertex) {
        return Result<GlProgram>::Failure(vertex.error());
    }
    const Result<GLuint> fragment = Compile(name, GL_FRAGMENT_SHADER, fragmentSource);
    if (!fragment) {
        // The vertex stage has already compiled by now and would leak without this.
        glDeleteShader(*vertex);
        return Result<GlProgram>::Failure(fragment.error());
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, *vertex);
    glAttachShader(program, *fragment);
    glLinkProgram(program);
    // The program keeps what it needs; the stages go as soon as it is linked.
    glDetachShader(program, *vertex);
    glDetachShader(program, *fragment);
    glDeleteShader(*vertex);
    glDeleteShader(*fragment);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked != GL_TRUE) {
        // As with the shaders, the log must be read while the program still exists.
        const std::string details = InfoLog(program, true);
        glDeleteProgram(program);
        return Result<GlProgram>::Failure(std::string("the ") + name +
                                          " shader program does not link: " + details);
    }
    return GlProgram(program);
}

// Gives -1 for a name that is not an active uniform, including one the compiler dropped as unused;
// glUniform calls ignore that location.
GLint GlProgram::Uniform(const char* uniformName) const {
    return glGetUniformLocation(id_, uniformName);
}

}  // namespace hexfront
