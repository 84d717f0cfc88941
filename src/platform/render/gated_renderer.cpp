#include "platform/render/gated_renderer.h"

#include <utility>

namespace qe {

void GatedRenderer::render(Engine& engine) {
  buildDrawList(engine, next_);
  if (!invalid_ && next_ == shown_) return;
  present(engine, next_);
  std::swap(shown_, next_);  // the old list's storage is reused by the next build
  invalid_ = false;
  ++presents_;
}

}  // namespace qe
