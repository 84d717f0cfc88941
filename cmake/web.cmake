# The web build (emcmake): the same game, linked against the static libraries that
# scripts/web-deps.sh built into QUENLODE_WEB_DEPS, and against the header-only libraries of the
# build machine. Nothing of the tests, benchmarks or tools is built here: the generated assets
# come from a native build (QUENLODE_WEB_ASSETS_GEN), since the generator cannot run in a page.

set(QUENLODE_WEB_DEPS "${CMAKE_BINARY_DIR}/deps/prefix" CACHE PATH "prefix of the web libraries (scripts/web-deps.sh)")
set(QUENLODE_WEB_ASSETS_GEN "" CACHE PATH "the generated assets of a native build (its assets-gen folder)")
if(NOT EXISTS "${QUENLODE_WEB_DEPS}/lib/libSDL2.a")
  message(FATAL_ERROR "no web libraries in ${QUENLODE_WEB_DEPS}: run scripts/web-deps.sh first")
endif()
if(NOT IS_DIRECTORY "${QUENLODE_WEB_ASSETS_GEN}")
  message(FATAL_ERROR "QUENLODE_WEB_ASSETS_GEN must name the assets-gen folder of a native build")
endif()
list(PREPEND CMAKE_PREFIX_PATH "${QUENLODE_WEB_DEPS}")
list(PREPEND CMAKE_FIND_ROOT_PATH "${QUENLODE_WEB_DEPS}")

# One thread: the background work runs on the frame loop (see CBackgroundTasks and CSdkWorker),
# so the page needs no cross-origin isolation and plays from any static host.
add_compile_definitions(QUENLODE_SINGLE_THREAD=1)

# The parts of C++20 the game uses that emscripten's C++ library (libc++ of LLVM 14) lacks:
# coroutines under std, stop tokens, std::jthread, floating-point from_chars/to_chars.
include_directories(BEFORE SYSTEM "${CMAKE_SOURCE_DIR}/cmake/web-libcxx")

# Where the page's file system holds the read-only data (see the preloads below).
set(QUENLODE_BAKED_ASSETS_DIR "/assets")
set(QUENLODE_BAKED_GENERATED_ASSETS_DIR "/assets-gen")

find_package(SDL2 CONFIG REQUIRED)
# SDL2_image reads PNG with its own stb_image, yet its config asks for libpng all the same
# whenever PNG is on; an empty stand-in answers that.
add_library(PNG::PNG INTERFACE IMPORTED)
find_package(SDL2_image CONFIG REQUIRED)
find_package(SDL2_ttf CONFIG REQUIRED)
find_package(SDL2_mixer CONFIG REQUIRED)
find_package(fmt CONFIG REQUIRED)

# Static builds export only the NAME-static targets; the game links the plain names.
# SDL2_ttf's own config does not carry freetype along, so it is added here.
find_library(QUENLODE_WEB_FREETYPE freetype PATHS "${QUENLODE_WEB_DEPS}/lib" REQUIRED NO_DEFAULT_PATH)
foreach(lib SDL2 SDL2_image SDL2_ttf SDL2_mixer)
  if(NOT TARGET ${lib}::${lib})
    add_library(${lib}::${lib} INTERFACE IMPORTED)
    target_link_libraries(${lib}::${lib} INTERFACE ${lib}::${lib}-static)
  endif()
endforeach()
target_link_libraries(SDL2_ttf::SDL2_ttf INTERFACE ${QUENLODE_WEB_FREETYPE})

add_library(SQLite::SQLite3 STATIC IMPORTED)
set_target_properties(SQLite::SQLite3 PROPERTIES IMPORTED_LOCATION "${QUENLODE_WEB_DEPS}/lib/libsqlite3.a"
                                                 INTERFACE_INCLUDE_DIRECTORIES "${QUENLODE_WEB_DEPS}/include")

# Header-only libraries from the build machine's Debian packages, reached through a folder of
# links so that nothing else of /usr/include (the host's C library) is seen.
set(host_headers "${CMAKE_BINARY_DIR}/host-headers")
file(MAKE_DIRECTORY "${host_headers}")
foreach(entry nlohmann utf8 utf8.h CLI)
  if(NOT EXISTS "/usr/include/${entry}")
    message(FATAL_ERROR "/usr/include/${entry} missing: run scripts/web-deps.sh")
  endif()
  file(CREATE_LINK "/usr/include/${entry}" "${host_headers}/${entry}" SYMBOLIC)
endforeach()
foreach(lib nlohmann_json::nlohmann_json utf8cpp CLI11::CLI11)
  add_library(${lib} INTERFACE IMPORTED)
  target_include_directories(${lib} INTERFACE "${host_headers}")
endforeach()

# The fonts, cut to the characters of the game's texts (tools/web/subset_fonts.py: ASCII, every
# character of the assets' text files and the sources' non-ASCII texts). The cut runs again when
# a table, scene or source changes, so a new text brings its glyphs along. The emoji font is
# packed only when some text needs a character the Nanum fonts lack.
set(QUENLODE_WEB_PYTHON "/usr/bin/python3" CACHE FILEPATH "a python3 with fontTools (Debian's python3-fonttools)")
execute_process(COMMAND "${QUENLODE_WEB_PYTHON}" -c "import fontTools" RESULT_VARIABLE no_fonttools OUTPUT_QUIET ERROR_QUIET)
if(no_fonttools)
  message(FATAL_ERROR "${QUENLODE_WEB_PYTHON} has no fontTools: run scripts/web-deps.sh (python3-fonttools)")
endif()
set(QUENLODE_WEB_TEXT_FONTS /usr/share/fonts/truetype/nanum/NanumGothic.ttf /usr/share/fonts/truetype/nanum/NanumGothicBold.ttf)
set(QUENLODE_WEB_EMOJI_FONT /usr/share/fonts/truetype/noto/NotoColorEmoji.ttf)
set(QUENLODE_WEB_FONTS_DIR "${CMAKE_BINARY_DIR}/web-fonts")
file(GLOB_RECURSE font_texts CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/assets/*.csv" "${CMAKE_SOURCE_DIR}/assets/*.json"
     "${CMAKE_SOURCE_DIR}/assets/*.txt" "${CMAKE_SOURCE_DIR}/src/*.h" "${CMAKE_SOURCE_DIR}/src/*.cpp")
set(text_font_args)
foreach(font ${QUENLODE_WEB_TEXT_FONTS})
  list(APPEND text_font_args --text-font ${font})
endforeach()
add_custom_command(
  OUTPUT "${QUENLODE_WEB_FONTS_DIR}.stamp"
  COMMAND "${QUENLODE_WEB_PYTHON}" "${CMAKE_SOURCE_DIR}/tools/web/subset_fonts.py" --out "${QUENLODE_WEB_FONTS_DIR}"
          --assets "${CMAKE_SOURCE_DIR}/assets" --src "${CMAKE_SOURCE_DIR}/src" ${text_font_args}
          --emoji-font ${QUENLODE_WEB_EMOJI_FONT}
  COMMAND "${CMAKE_COMMAND}" -E touch "${QUENLODE_WEB_FONTS_DIR}.stamp"
  DEPENDS "${CMAKE_SOURCE_DIR}/tools/web/subset_fonts.py" ${QUENLODE_WEB_TEXT_FONTS} ${QUENLODE_WEB_EMOJI_FONT} ${font_texts}
  COMMENT "Cutting the fonts to the game's characters"
  VERBATIM)
add_custom_target(quenlode_web_fonts DEPENDS "${QUENLODE_WEB_FONTS_DIR}.stamp")

# Link options of the page: the read-only data and fonts packed into quenlode.data, the
# browser's main loop, memory that grows with the scenes.
function(quenlode_web_executable target)
  # SHELL: keeps each option with its file (CMake folds repeated options into one otherwise).
  # The fonts' stamp lies beside their folder: the file packager packs dot files too.
  set(preload "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@${QUENLODE_BAKED_ASSETS_DIR}"
              "SHELL:--preload-file ${QUENLODE_WEB_ASSETS_GEN}@${QUENLODE_BAKED_GENERATED_ASSETS_DIR}"
              "SHELL:--preload-file ${QUENLODE_WEB_FONTS_DIR}@${QUENLODE_BAKED_GENERATED_ASSETS_DIR}/Fonts")
  add_dependencies(${target} quenlode_web_fonts)
  target_link_options(${target} PRIVATE ${preload}
    # Runtime functions our SDL2 calls (see the file).
    "SHELL:--js-library ${CMAKE_SOURCE_DIR}/web/sdl_runtime.js" -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=[quenlode_sdl_runtime]
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864
    -sEXPORTED_RUNTIME_METHODS=[FS,callMain,cwrap] -sEXIT_RUNTIME=0 -sFORCE_FILESYSTEM=1 -lidbfs.js
    # The page's test hooks (src/app/web_hooks.cpp), called through cwrap.
    -sEXPORTED_FUNCTIONS=[_main,_quenlode_dump,_quenlode_page_point])
  set_target_properties(${target} PROPERTIES SUFFIX ".js")
  # The packed files are read by the link: a changed asset, font or generator run links again.
  file(GLOB_RECURSE packed CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/assets/*")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${packed} "${QUENLODE_WEB_FONTS_DIR}.stamp"
                                                          "${QUENLODE_WEB_ASSETS_GEN}/.stamp")
endfunction()
