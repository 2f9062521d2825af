# Writes a source file that defines engine::gl::shader_source() for the files in `folder`, and sets `out` to it.
function(embed_shaders out folder)
    file(GLOB shaders CONFIGURE_DEPENDS ${folder}/*)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${shaders})
    foreach(shader ${shaders})
        cmake_path(GET shader FILENAME name)
        file(READ ${shader} text)
        string(APPEND cases "    if (file == \"${name}\") return R\"glsl(${text})glsl\";\n")
    endforeach()
    set(${out} ${CMAKE_CURRENT_BINARY_DIR}/shader_source.cpp PARENT_SCOPE)
    file(CONFIGURE OUTPUT shader_source.cpp @ONLY CONTENT [[
#include "engine/render/gl/program.h"

std::string_view engine::gl::shader_source(std::string_view file) {
@cases@    return {};
}
]])
endfunction()
