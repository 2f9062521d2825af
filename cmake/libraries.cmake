find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
find_package(PkgConfig REQUIRED)

foreach(library bullet-float64 fontconfig freetype2 glesv2 libenet openal sdl2 sndfile stb yaml-cpp)
    pkg_check_modules(${library} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${library})
endforeach()

# Recast and tinygltf come without pkg-config files.
add_library(recast INTERFACE)
target_link_libraries(recast INTERFACE Recast Detour DetourCrowd)
