#pragma once
// A renderer that presents a frame only when its picture differs from the one on screen. Every
// frame's draw list is built (cheap next to painting it: about 0.1 ms for 500 images) and
// compared with the list last presented; equal lists mean an equal picture, because the list
// holds everything painting reads (geometry, tints, pictures by identity, texts and their
// looks). A screen that does not move then costs no painting and no presenting, whatever kept
// it still, and nothing in the game has to report its changes. What the list cannot see, a
// picture lost by the window (exposed, resized, restored), is reported by invalidate().
//
//   class WindowRenderer : public GatedRenderer {
//     void present(Engine& e, const DrawList& list) override { /* paint list, swap buffers */ }
//   };
#include <cstdint>

#include "platform/render/draw_list.h"
#include "platform/render/renderer.h"

namespace qe {

class GatedRenderer : public Renderer {
 public:
  // Builds this frame's list and presents it when it differs from the one on screen or when
  // the picture on screen was invalidated.
  void render(Engine& engine) final;
  // The picture on screen is gone or stale: the next frame is presented whatever it holds.
  void invalidate() { invalid_ = true; }
  // The list of the frame on screen (empty, width 0, before the first).
  const DrawList& presented() const { return shown_; }
  // Frames presented so far.
  int64_t presentCount() const { return presents_; }

 protected:
  virtual void present(Engine& engine, const DrawList& list) = 0;

 private:
  DrawList shown_, next_;
  bool invalid_ = true;
  int64_t presents_ = 0;
};

}  // namespace qe
