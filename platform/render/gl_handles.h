#pragma once
// Move-only owners of GL object names: each deletes its object when it dies. They must die
// while the GL context that made them is still current (the Renderer owns them all and is
// destroyed before the window's context).

#include <epoxy/gl.h>

#include <utility>

namespace engine::render {

template <void (*Delete)(GLuint)>
class GlName {
  public:
    GlName() = default;
    explicit GlName(GLuint name) : name_(name) {}
    ~GlName() { Reset(); }
    GlName(GlName&& other) noexcept : name_(std::exchange(other.name_, 0)) {}
    GlName& operator=(GlName&& other) noexcept {
        if (this != &other) {
            Reset();
            name_ = std::exchange(other.name_, 0);
        }
        return *this;
    }
    GlName(const GlName&) = delete;
    GlName& operator=(const GlName&) = delete;

    GLuint get() const { return name_; }
    explicit operator bool() const { return name_ != 0; }

  private:
    void Reset() {
        if (name_ != 0) Delete(name_);
        name_ = 0;
    }
    GLuint name_ = 0;
};

namespace detail {
inline void DeleteBuffer(GLuint name) {
    glDeleteBuffers(1, &name);
}
inline void DeleteVertexArray(GLuint name) {
    glDeleteVertexArrays(1, &name);
}
inline void DeleteTexture(GLuint name) {
    glDeleteTextures(1, &name);
}
inline void DeleteProgram(GLuint name) {
    glDeleteProgram(name);
}
inline void DeleteShader(GLuint name) {
    glDeleteShader(name);
}
}  // namespace detail

using GlBuffer = GlName<detail::DeleteBuffer>;
using GlVertexArray = GlName<detail::DeleteVertexArray>;
using GlTexture = GlName<detail::DeleteTexture>;
using GlProgram = GlName<detail::DeleteProgram>;
using GlShader = GlName<detail::DeleteShader>;

inline GlBuffer MakeBuffer() {
    GLuint name = 0;
    glGenBuffers(1, &name);
    return GlBuffer(name);
}
inline GlVertexArray MakeVertexArray() {
    GLuint name = 0;
    glGenVertexArrays(1, &name);
    return GlVertexArray(name);
}
inline GlTexture MakeTexture() {
    GLuint name = 0;
    glGenTextures(1, &name);
    return GlTexture(name);
}

}  // namespace engine::render
