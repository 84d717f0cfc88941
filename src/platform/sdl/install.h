#pragma once
// Hooks the SDL side into an engine. Neither needs a window.
//
//   qe::sdl::installDecoders(engine);   // PNG pictures for Resources
//   qe::sdl::installAudio(engine);      // real sound unless --headless or there is no device
namespace qe {
class Engine;
}

namespace qe::sdl {

// Resources decode pictures through SDL_image from now on.
void installDecoders(Engine& engine);
// Switches the engine's audio to SDL_mixer when a device opens. A headless engine never opens
// one; without a device the game stays silent, with one line in the log. True when sound is on.
bool installAudio(Engine& engine);

}  // namespace qe::sdl
