#pragma once
// Draws the current frame of the engine's scenes, to a window or offscreen.
#include <string>

namespace qe {

class Engine;

class Renderer {
 public:
  virtual ~Renderer() = default;
  virtual void render(Engine& engine) = 0;
  // Writes the last rendered frame as a PNG.
  virtual bool saveScreenshot(const std::string& path, std::string& error) = 0;
};

}  // namespace qe
