# The layers of the code as separate libraries whose link dependencies are the layering:
#   platform (engine, headless) < sdl < framework < services < game subsystems < app
# Each library sees only its own folders and those of the libraries it links: its headers are
# reached through a folder of links under the build tree, so an include that points upwards
# names a file the compiler cannot find, and the build fails there.

set(QUENLODE_INCLUDE_STAGE "${CMAKE_BINARY_DIR}/include")

# Links STAGE/<entry> to src/<entry> for each entry (a folder or file path below src/).
function(quenlode_stage_includes target)
  set(stage "${QUENLODE_INCLUDE_STAGE}/${target}")
  file(REMOVE_RECURSE "${stage}")
  foreach(entry ${ARGN})
    get_filename_component(parent "${stage}/${entry}" DIRECTORY)
    file(MAKE_DIRECTORY "${parent}")
    file(CREATE_LINK "${CMAKE_SOURCE_DIR}/src/${entry}" "${stage}/${entry}" SYMBOLIC)
  endforeach()
  target_include_directories(${target} ${QUENLODE_INCLUDE_SCOPE} "${stage}")
endfunction()

# With QUENLODE_WERROR, a warning in the target's own sources (all of them under src/) stops the
# build. Tests, benchmarks and tools keep warnings as warnings.
function(quenlode_strict_warnings target)
  if(QUENLODE_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# quenlode_layer(NAME DIRS d1 [d2 ...] [EXCLUDE regex] [DEPS lib ...] [PRIVATE_DEPS lib ...])
# A library of the sources under src/<dir>; with no sources it is an interface library, so a
# subsystem folder can exist before its first file.
function(quenlode_layer name)
  cmake_parse_arguments(L "" "EXCLUDE" "DIRS;DEPS;PRIVATE_DEPS" ${ARGN})
  set(srcs "")
  foreach(dir ${L_DIRS})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/src/${dir}/*.cpp")
    list(APPEND srcs ${found})
  endforeach()
  if(L_EXCLUDE AND srcs)
    list(FILTER srcs EXCLUDE REGEX "${L_EXCLUDE}")
  endif()
  if(srcs)
    add_library(${name} STATIC ${srcs})
    quenlode_strict_warnings(${name})
    set(QUENLODE_INCLUDE_SCOPE PUBLIC)
    target_link_libraries(${name} PUBLIC ${L_DEPS} PRIVATE ${L_PRIVATE_DEPS})
  else()
    add_library(${name} INTERFACE)
    set(QUENLODE_INCLUDE_SCOPE INTERFACE)
    target_link_libraries(${name} INTERFACE ${L_DEPS})
  endif()
  quenlode_stage_includes(${name} ${L_DIRS})
endfunction()

set(QUENLODE_COMMON_DEPS nlohmann_json::nlohmann_json utf8cpp fmt::fmt)

# The engine's headless part: everything of src/platform but the SDL folder, which is a layer of
# its own above it (only the app opens a window).
file(GLOB platform_entries RELATIVE "${CMAKE_SOURCE_DIR}/src" CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/src/platform/*")
list(REMOVE_ITEM platform_entries platform/sdl)
file(GLOB_RECURSE platform_srcs CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/src/platform/*.cpp")
list(FILTER platform_srcs EXCLUDE REGEX "/src/platform/sdl/")
add_library(qe_platform STATIC ${platform_srcs})
quenlode_strict_warnings(qe_platform)
set(QUENLODE_INCLUDE_SCOPE PUBLIC)
quenlode_stage_includes(qe_platform ${platform_entries})
# The read-only data folders the game finds without --assets; the web build has them at fixed
# places of the page's file system.
if(NOT DEFINED QUENLODE_BAKED_ASSETS_DIR)
  set(QUENLODE_BAKED_ASSETS_DIR "${CMAKE_SOURCE_DIR}/assets")
  set(QUENLODE_BAKED_GENERATED_ASSETS_DIR "${QUENLODE_GENERATED_ASSETS}")
endif()
target_compile_definitions(qe_platform PRIVATE
  QUENLODE_ASSETS_DIR="${QUENLODE_BAKED_ASSETS_DIR}"
  QUENLODE_GENERATED_ASSETS_DIR="${QUENLODE_BAKED_GENERATED_ASSETS_DIR}")
if(NOT EMSCRIPTEN)
  # An installed game finds its data from its own folder, wherever the tree was installed or moved.
  target_compile_definitions(qe_platform PRIVATE
    QUENLODE_INSTALLED_ASSETS_RELATIVE="${QUENLODE_INSTALLED_ASSETS_RELATIVE}")
endif()
target_link_libraries(qe_platform PRIVATE ${QUENLODE_COMMON_DEPS})

quenlode_layer(qe_sdl DIRS platform/sdl DEPS qe_platform
  PRIVATE_DEPS SDL2::SDL2 SDL2_image::SDL2_image SDL2_ttf::SDL2_ttf SDL2_mixer::SDL2_mixer ${QUENLODE_COMMON_DEPS})
quenlode_layer(qe_framework DIRS framework DEPS qe_platform PRIVATE_DEPS ${QUENLODE_COMMON_DEPS})
quenlode_layer(qe_services DIRS services DEPS qe_framework PRIVATE_DEPS ${QUENLODE_COMMON_DEPS} SQLite::SQLite3)

# The game's subsystems, each above the services and below the app; among them the order is
# the player record, the board (whose game-wide GData holds the record), then play, then the
# menus, then the editor. The solver is pure logic over
# the board model.
quenlode_layer(qe_player DIRS player DEPS qe_services PRIVATE_DEPS ${QUENLODE_COMMON_DEPS})
quenlode_layer(qe_board DIRS board DEPS qe_services qe_player PRIVATE_DEPS ${QUENLODE_COMMON_DEPS})
quenlode_layer(qe_solver DIRS solver DEPS qe_board PRIVATE_DEPS ${QUENLODE_COMMON_DEPS})
quenlode_layer(qe_play DIRS play DEPS qe_board qe_player PRIVATE_DEPS ${QUENLODE_COMMON_DEPS})
quenlode_layer(qe_menus DIRS menus DEPS qe_play PRIVATE_DEPS ${QUENLODE_COMMON_DEPS})
quenlode_layer(qe_editor DIRS editor DEPS qe_menus qe_solver PRIVATE_DEPS ${QUENLODE_COMMON_DEPS})

quenlode_layer(qe_app DIRS app EXCLUDE "/src/app/main\\.cpp$"
  DEPS qe_editor qe_sdl PRIVATE_DEPS ${QUENLODE_COMMON_DEPS})

# Everything, for the game's executable, the tools, the tests and the benchmarks.
add_library(quenlode_game INTERFACE)
target_link_libraries(quenlode_game INTERFACE qe_app)
