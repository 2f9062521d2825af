/*
 * Wraps the OpenGL ES calls that make samplers, textures and render targets, bind them and draw.
 * The calls work on the context's current state and leave their bindings in place, so callers bind
 * what they need before each use.
 */
#include "engine/render/gl/objects.h"

namespace engine::gl {

Sampler make_sampler(GLenum minification, GLenum magnification, GLenum wrap) {
    Sampler sampler;
    glSamplerParameteri(sampler.id(), GL_TEXTURE_MIN_FILTER, minification);
    glSamplerParameteri(sampler.id(), GL_TEXTURE_MAG_FILTER, magnification);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T, GL_TEXTURE_WRAP_R}) {
        glSamplerParameteri(sampler.id(), axis, wrap);
    }
    return sampler;
}

Texture make_texture(glm::ivec2 size, GLenum format, int levels) {
    Texture texture;
    glBindTexture(GL_TEXTURE_2D, texture.id());
    // Immutable storage: the size, format and number of levels cannot change afterwards, so
    // another size needs a new texture.
    glTexStorage2D(GL_TEXTURE_2D, levels, format, size.x, size.y);
    return texture;
}

void bind(int unit, const Texture& texture, const Sampler& sampler, GLenum kind) {
    // `glBindTexture` acts on the active unit, so that must be chosen first; `glBindSampler` names
    // its unit itself.
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(kind, texture.id());
    glBindSampler(unit, sampler.id());
}

void attribute(GLuint location, int floats, std::size_t stride, std::size_t offset) {
    glEnableVertexAttribArray(location);
    // The offset travels as a pointer but counts bytes into the bound array buffer, which must
    // therefore be bound before this call.
    glVertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
}

void set_enabled(GLenum capability, bool enabled) {
    (enabled ? glEnable : glDisable)(capability);
}

Target::Target(glm::ivec2 size, Depth depth) : size_(size), color_(make_texture(size, GL_RGBA8)) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_.id(), 0);
    if (depth == Depth::Texture) {
        depth_ = make_texture(size, GL_DEPTH_COMPONENT32F);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_.id(), 0);
    }
}

void Target::draw_into() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.id());
    // The viewport belongs to the context and not to the framebuffer, so it is set again with each
    // change of target.
    glViewport(0, 0, size_.x, size_.y);
}

void draw_into_window(glm::ivec2 size) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, size.x, size.y);
}

void draw_cover(const VertexArray& empty) {
    glBindVertexArray(empty.id());
    glDrawArrays(GL_TRIANGLES, 0, cover_corners);
}

}  // namespace engine::gl
