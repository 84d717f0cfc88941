#pragma once
// Draws frames into memory: an SDL software renderer on an RGBA surface the size of the
// engine's screen. Needs no window and no video subsystem, so it serves --headless runs,
// screenshots, tests and benchmarks.
//
//   std::string err;
//   auto r = qe::sdl::OffscreenRenderer::create(err);   // null with a message on failure
//   engine.setRenderer(r.get());
//   engine.step(dt); r->render(engine); r->saveScreenshot("shot.png", err);
#include <memory>
#include <string>
#include <vector>

#include "platform/render/draw_list.h"
#include "platform/render/renderer.h"
#include "platform/res/sprite.h"

namespace qe::sdl {

class OffscreenRenderer : public Renderer {
 public:
  static std::unique_ptr<OffscreenRenderer> create(std::string& error);
  ~OffscreenRenderer() override;

  // Builds the frame's draw list and paints it (the surface follows the screen's size).
  void render(Engine& engine) override;
  // Paints a draw list built elsewhere; fonts are looked for below `fontRoots` first.
  void paint(const DrawList& list, const std::vector<std::string>& fontRoots);
  bool saveScreenshot(const std::string& path, std::string& error) override;
  // The last frame, RGBA rows top to bottom; empty before the first frame.
  PixelData pixels() const;
  const DrawList& lastDrawList() const { return list_; }
  // Pictures and texts held as textures (the caches let go of what is no longer drawn).
  size_t cachedTextures() const;
  size_t cachedTexts() const;

 private:
  struct Impl;
  explicit OffscreenRenderer(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
  DrawList list_;
};

}  // namespace qe::sdl
