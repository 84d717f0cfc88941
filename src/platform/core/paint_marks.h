#pragma once
// A count of the changes that may alter the picture. Whatever draws a frame reads it before and
// after: an unchanged count means nothing that painting reads has moved, so the frame needs no
// walk over the scene tree and no painting (see GatedRenderer). The engine's own setters mark
// (transforms, rectangles, activity, parents and sibling order, components added, enabled or
// destroyed, tweens that step); the public fields of what draws (colours, pictures, texts, a
// camera's view) are compared with what was last drawn once a frame (Engine::notePaintChanges),
// so no game code has to report anything. A mark that changes nothing in the end only costs a
// walk: the drawer still compares the new draw list with the one on screen.
//
// Main thread only, like the scene tree it guards.
#include <cstdint>

namespace qe::paint_marks {

namespace detail {
inline uint64_t count = 0;
}

inline void mark() { ++detail::count; }
inline uint64_t count() { return detail::count; }

}  // namespace qe::paint_marks
