# The ThreadSanitizer build: every target of the build is compiled and linked with
# -fsanitize=thread, and of the tests only the threading tests (tests/threads) are built, which
# keeps this extra build short. Include before the libraries are defined (the flags apply to
# targets created after them) and call quenlode_tsan_tests() once they exist.
option(QUENLODE_TSAN "Build the threading tests alone, with ThreadSanitizer" OFF)

if(QUENLODE_TSAN)
  if(QUENLODE_SANITIZE)
    message(FATAL_ERROR "QUENLODE_TSAN and QUENLODE_SANITIZE cannot be combined: ThreadSanitizer excludes AddressSanitizer")
  endif()
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
  # The other test folders, the scripts and the benchmarks are left to the other builds.
  set(QUENLODE_TESTS OFF)
  set(QUENLODE_BENCH OFF)
endif()

# A macro, so that testing is switched on in the top directory, where ctest looks for it.
macro(quenlode_tsan_tests)
  if(QUENLODE_TSAN)
    enable_testing()
    find_package(GTest REQUIRED)
    include(GoogleTest)
    add_subdirectory(${CMAKE_SOURCE_DIR}/tests/threads ${CMAKE_BINARY_DIR}/tests/threads)
  endif()
endmacro()
