// SDL2's audio and event code for the web call these functions of emscripten's runtime, which
// emscripten's own SDL port asks for when it links; our SDL2, built from Debian's sources, asks
// here (linked with --js-library, and kept by DEFAULT_LIBRARY_FUNCS_TO_INCLUDE).
mergeInto(LibraryManager.library, {
  quenlode_sdl_runtime__deps: ['$autoResumeAudioContext', '$dynCall'],
  quenlode_sdl_runtime: function () {},
});
