#pragma once
// A renderer that presents a frame only when its picture differs from the one on screen. A frame
// in which nothing that painting reads was changed (no paint mark since the last frame, see
// paint_marks.h, and the same screen size) is still: it is neither built nor painted. After a
// mark the frame's draw list is built and compared with the list last presented; equal lists
// mean an equal picture, because the list holds everything painting reads (geometry, tints,
// pictures by identity, texts and their looks), so a mark that changed nothing visible still
// paints nothing. Nothing in the game has to report its changes: the engine marks them. What
// neither can see, a picture lost by the window (exposed, resized, restored), is reported by
// invalidate().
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
  // Frames whose draw list was built so far (those after a mark); the others were still.
  int64_t walkCount() const { return walks_; }
  // Whether the last frame presented anything (the frame loop may then wait for input).
  bool lastFramePresented() const { return lastPresented_; }

 protected:
  // presented() is still the list on screen while this runs.
  virtual void present(Engine& engine, const DrawList& list) = 0;
  // The picture on screen is lost or stale (present everything).
  bool pictureLost() const { return invalid_; }

 private:
  DrawList shown_, next_;
  bool invalid_ = true;
  bool lastPresented_ = false;
  uint64_t marksSeen_ = 0;  // paint_marks::count() at the last walk
  int64_t presents_ = 0, walks_ = 0;
};

}  // namespace qe
