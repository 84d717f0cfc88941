#include "platform/render/gated_renderer.h"

#include <utility>

#include "platform/core/paint_marks.h"
#include "platform/device/screen.h"
#include "platform/engine.h"

namespace qe {

void GatedRenderer::render(Engine& engine) {
  lastPresented_ = false;
  engine.notePaintChanges();
  const uint64_t marks = paint_marks::count();
  const Screen& screen = engine.screen();
  const bool sameScreen = screen.width() == shown_.width && screen.height() == shown_.height;
  if (!invalid_ && marks == marksSeen_ && sameScreen) return;  // still: nothing to walk
  marksSeen_ = marks;
  ++walks_;
  buildDrawList(engine, next_);
  if (!invalid_ && next_ == shown_) return;
  present(engine, next_);
  std::swap(shown_, next_);  // the old list's storage is reused by the next build
  invalid_ = false;
  lastPresented_ = true;
  ++presents_;
}

}  // namespace qe
