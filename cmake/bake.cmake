# Bakes the level's navigation mesh into baked/, where the programs look for it. A new build of the baker alone does not
# rerun this: the game checks on loading that the file still fits the level.
set(assets ${PROJECT_SOURCE_DIR}/assets)
file(GLOB_RECURSE level_files CONFIGURE_DEPENDS
    ${assets}/scenes/level.yaml ${assets}/scenes/level/* ${assets}/plans/* ${assets}/templates/*)
if(NOT EXISTS ${assets}/scenes/level.yaml)
    return()
endif()

set(level_mesh ${CMAKE_BINARY_DIR}/baked/navigation/level.nav)
add_custom_command(OUTPUT ${level_mesh}
    COMMAND duskward-bake level ${level_mesh}
    DEPENDS ${level_files} ${assets}/settings/navigation.yaml
    COMMENT "Baking the level's navigation mesh")
add_custom_target(level-navigation ALL DEPENDS ${level_mesh})
if(TARGET duskward)
    add_dependencies(duskward level-navigation)
endif()
