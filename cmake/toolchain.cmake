set(DUSKWARD_SANITIZERS "" CACHE STRING "Passed to -fsanitize=, for example address,undefined")

# g++ 12 reports -Wrestrict and -Wmaybe-uninitialized falsely inside the standard library.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers
    "$<$<CXX_COMPILER_ID:GNU>:-Wno-restrict;-Wno-maybe-uninitialized>")

if(DUSKWARD_SANITIZERS)
    add_compile_options(-fsanitize=${DUSKWARD_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${DUSKWARD_SANITIZERS})
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
    add_compile_options($<$<CXX_COMPILER_ID:GNU>:-fpch-preprocess>)
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# The headers that nearly every source file needs, compiled once for each large target.
set(DUSKWARD_COMMON_HEADERS
    <algorithm> <any> <array> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional> <span>
    <string> <unordered_map> <variant> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# Sets `out` to the source files below the given folders.
function(find_sources out)
    list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${out} ${sources} PARENT_SCOPE)
endfunction()

# Components register themselves and nothing refers to them by symbol, so whatever links `layer` must take every
# object file of `objects`.
function(link_whole layer objects)
    add_library(${layer} INTERFACE)
    target_link_libraries(${layer} INTERFACE ${objects} ${ARGN})
    target_sources(${layer} INTERFACE "$<FILTER:$<TARGET_OBJECTS:${objects}>,EXCLUDE,gch$|pch$>")
endfunction()
