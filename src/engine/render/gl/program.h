#pragma once

#include <GLES3/gl3.h>

#include <glm/glm.hpp>
#include <initializer_list>
#include <span>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace engine::gl {

/// The text of a file in `render/shaders/`; the build embeds them.
std::string_view shader_source(std::string_view file);

class Program {
public:
    using Defines = std::initializer_list<std::pair<std::string_view, int>>;

    /// `samplers` get the texture units 0, 1, ... Throws if the driver refuses the shaders.
    Program(std::string_view vertex_file, std::string_view fragment_file, std::initializer_list<const char*> samplers,
            Defines defines = {});
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program();

    void use() const;

    // These set a uniform of the program in use. `name` must be a literal: locations are remembered by its address.
    void set(const char* name, int value);
    void set(const char* name, float value);
    void set(const char* name, glm::vec2 value);
    void set(const char* name, glm::vec3 value);
    void set(const char* name, glm::vec4 value);
    void set(const char* name, const glm::mat3& value);
    void set(const char* name, const glm::mat4& value);
    void set(const char* name, std::span<const glm::vec4> values);
    void set(const char* name, std::span<const glm::mat4> values);

private:
    GLint location(const char* name);

    GLuint id_;
    std::unordered_map<const char*, GLint> locations_;
};

}  // namespace engine::gl
