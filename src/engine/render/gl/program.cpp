/*
 * Builds a shader program from embedded sources and sets its uniforms. The constructor compiles
 * both stages, links them, makes the program current and ties each sampler to a texture unit.
 * Later values go through the `set` overloads, which look up locations with `location` and write
 * to whichever program is current, so `use` has to come first.
 */
#include "engine/render/gl/program.h"

#include <fmt/format.h>

#include <array>
#include <stdexcept>
#include <string>

namespace engine::gl {
namespace {

using Log = std::array<char, 1024>;

void attach(GLuint program, GLenum stage, std::string_view file, Program::Defines defines) {
    std::string source = "#version 300 es\n";
    for (const auto& [name, value] : defines) source += fmt::format("#define {} {}\n", name, value);
    source += fmt::format("{}#line 1\n{}", shader_source("common.glsl"), shader_source(file));

    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);  // it lives on while it is attached

    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled) return;
    // A longer message from the driver is cut to 1023 characters and a terminator.
    Log log{};
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    throw std::runtime_error(fmt::format("cannot compile {}: {}", file, log.data()));
}

}  // namespace

Program::Program(std::string_view vertex_file, std::string_view fragment_file,
                 std::initializer_list<const char*> samplers, Defines defines)
    : id_(glCreateProgram()) {
    attach(id_, GL_VERTEX_SHADER, vertex_file, defines);
    attach(id_, GL_FRAGMENT_SHADER, fragment_file, defines);
    glLinkProgram(id_);

    GLint linked = GL_FALSE;
    glGetProgramiv(id_, GL_LINK_STATUS, &linked);
    if (!linked) {
        Log log{};
        glGetProgramInfoLog(id_, log.size(), nullptr, log.data());
        throw std::runtime_error(fmt::format("cannot link {}: {}", fragment_file, log.data()));
    }

    // `glUniform1i` writes to the current program, so this one must be in use before its samplers
    // get their units.
    use();
    int unit = 0;
    for (const char* sampler : samplers) glUniform1i(location(sampler), unit++);
}

Program::~Program() {
    glDeleteProgram(id_);
}

void Program::use() const {
    glUseProgram(id_);
}

void Program::set(const char* name, int value) {
    glUniform1i(location(name), value);
}

void Program::set(const char* name, float value) {
    glUniform1f(location(name), value);
}

void Program::set(const char* name, glm::vec2 value) {
    glUniform2fv(location(name), 1, &value.x);
}

void Program::set(const char* name, glm::vec3 value) {
    glUniform3fv(location(name), 1, &value.x);
}

void Program::set(const char* name, glm::vec4 value) {
    set(name, std::span(&value, 1));
}

void Program::set(const char* name, const glm::mat3& value) {
    // No transposing is needed, as glm stores matrices by column, the way OpenGL reads them.
    glUniformMatrix3fv(location(name), 1, GL_FALSE, &value[0].x);
}

void Program::set(const char* name, const glm::mat4& value) {
    set(name, std::span(&value, 1));
}

void Program::set(const char* name, std::span<const glm::vec4> values) {
    // The count comes from the span, so one call fills a uniform array from its first element.
    glUniform4fv(location(name), values.size(), reinterpret_cast<const float*>(values.data()));
}

void Program::set(const char* name, std::span<const glm::mat4> values) {
    glUniformMatrix4fv(location(name), values.size(), GL_FALSE, reinterpret_cast<const float*>(values.data()));
}

GLint Program::location(const char* name) {
    // One lookup both finds and inserts, so the driver is asked once per name. A uniform that the
    // program lacks is remembered as -1, and OpenGL silently ignores values set there.
    const auto [entry, is_new] = locations_.try_emplace(name);
    if (is_new) entry->second = glGetUniformLocation(id_, name);
    return entry->second;
}

}  // namespace engine::gl
