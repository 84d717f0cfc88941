// Which renderer the window asks SDL for: a GL driver that is a software rasteriser gives way to
// SDL's software renderer, a GPU's driver keeps OpenGL, and the player's SDL_RENDER_DRIVER wins.
#include <gtest/gtest.h>

#include "platform/sdl/render_choice.h"

namespace {

using qe::sdl::RenderDriver;

struct ChoiceCase {
  const char* forced;  // SDL_RENDER_DRIVER, null when unset
  const char* glRenderer;
  RenderDriver expected;
};

TEST(RenderChoice, SoftwareRasterisersGiveWayGpusKeepOpenGlAndThePlayersChoiceWins) {
  const ChoiceCase cases[] = {
      {nullptr, "llvmpipe (LLVM 15.0.6, 256 bits)", RenderDriver::Software},
      {nullptr, "softpipe", RenderDriver::Software},
      {nullptr, "Software Rasterizer (swrast)", RenderDriver::Software},
      {nullptr, "LLVMPIPE (LLVM 11.0.1, 128 bits)", RenderDriver::Software},  // any case
      {nullptr, "Mesa Intel(R) UHD Graphics 620 (KBL GT2)", RenderDriver::Default},
      {nullptr, "AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6, DRM 3.49)", RenderDriver::Default},
      {nullptr, "NVIDIA GeForce GTX 1060/PCIe/SSE2", RenderDriver::Default},
      {nullptr, "Apple M1", RenderDriver::Default},
      {nullptr, "", RenderDriver::Default},                              // not GL, or not known: SDL's own choice
      {"", "llvmpipe (LLVM 15.0.6, 256 bits)", RenderDriver::Software},  // an empty hint forces nothing
      {"opengl", "llvmpipe (LLVM 15.0.6, 256 bits)", RenderDriver::Forced},
      {"software", "NVIDIA GeForce GTX 1060/PCIe/SSE2", RenderDriver::Forced},
      {"opengles2", "", RenderDriver::Forced},
  };
  for (const ChoiceCase& c : cases)
    EXPECT_EQ(qe::sdl::chooseRenderDriver(c.forced, c.glRenderer), c.expected)
        << (c.forced ? c.forced : "(unset)") << " / " << c.glRenderer;
}

}  // namespace
