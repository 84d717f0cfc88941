#pragma once
// Which SDL renderer the window asks for. SDL prefers OpenGL; on a machine without a GPU that is
// Mesa's software rasteriser, which costs several times the CPU of SDL's own software renderer
// and loads a shader compiler of some 60 MB. So a GL driver that is a software rasteriser gives
// way to the software renderer, while a GPU driver keeps OpenGL; a driver the player names
// (SDL_RENDER_DRIVER) is always used as it is.
#include <string>
#include <string_view>

namespace qe::sdl {

// Whether a GL_RENDERER string names a software rasteriser (llvmpipe, softpipe, swrast),
// whatever the case and the words around it ("llvmpipe (LLVM 15.0.6, 256 bits)").
bool isSoftwareRasteriser(std::string_view glRenderer);

enum class RenderDriver {
  Forced,    // the player's SDL_RENDER_DRIVER: SDL takes it from the hint
  Software,  // SDL's software renderer
  Default,   // SDL's first choice (OpenGL on a desktop)
};

// `forced`: the SDL_RENDER_DRIVER hint (null or empty: none). `glRenderer`: the GL_RENDERER of
// the driver SDL's first choice runs on, empty when that is not GL or unknown.
RenderDriver chooseRenderDriver(const char* forced, std::string_view glRenderer);

// Whether this machine shows a GPU at all (a DRM device on a Linux desktop). Without one any GL
// is a software rasteriser, and the software renderer is taken without loading GL first. True
// where it cannot be told (phones, pages, other systems).
bool machineHasGpuDevice();

}  // namespace qe::sdl
