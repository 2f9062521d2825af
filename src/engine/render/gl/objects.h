#pragma once

#include <GLES3/gl3.h>

#include <glm/glm.hpp>
#include <utility>

namespace engine::gl {

/// Owns one OpenGL object, made by `Create` and freed by `Delete`.
template <auto Create, auto Delete>
class Handle {
public:
    Handle() { Create(1, &id_); }
    Handle(Handle&& other) noexcept : id_(std::exchange(other.id_, 0)) {}
    Handle& operator=(Handle&& other) noexcept {
        std::swap(id_, other.id_);
        return *this;
    }
    ~Handle() { Delete(1, &id_); }

    GLuint id() const { return id_; }

private:
    GLuint id_ = 0;
};

using Buffer = Handle<glGenBuffers, glDeleteBuffers>;
using Framebuffer = Handle<glGenFramebuffers, glDeleteFramebuffers>;
using Sampler = Handle<glGenSamplers, glDeleteSamplers>;
using Texture = Handle<glGenTextures, glDeleteTextures>;
using VertexArray = Handle<glGenVertexArrays, glDeleteVertexArrays>;

Sampler make_sampler(GLenum minification, GLenum magnification, GLenum wrap);

/// A flat texture with no pixels yet, left bound.
Texture make_texture(glm::ivec2 size, GLenum format, int levels = 1);

void bind(int unit, const Texture& texture, const Sampler& sampler, GLenum kind = GL_TEXTURE_2D);

/// Describes a vertex's field of `floats` numbers to the bound vertex array.
void attribute(GLuint location, int floats, std::size_t stride, std::size_t offset);

void set_enabled(GLenum capability, bool enabled);

/// A picture to draw into and then read as a texture.
class Target {
public:
    enum class Depth { None, Texture };

    explicit Target(glm::ivec2 size, Depth depth = Depth::None);

    void draw_into() const;
    glm::ivec2 size() const { return size_; }
    const Texture& color() const { return color_; }
    const Texture& depth() const { return depth_; }

private:
    glm::ivec2 size_;
    Texture color_;
    Texture depth_;
    Framebuffer framebuffer_;
};

void draw_into_window(glm::ivec2 size);

/// One triangle over the whole target, whose corners `screen.vert` makes from their numbers alone; `empty` is a vertex
/// array with nothing in it.
inline constexpr int cover_corners = 3;
void draw_cover(const VertexArray& empty);

}  // namespace engine::gl
