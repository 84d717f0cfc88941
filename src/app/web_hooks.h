#pragma once
// The page's view into the running game, for tests in a browser (see docs/web-app.md): the
// scripted driver's loops would block the page, so the page calls these between frames instead.
// Only the web build has them.
namespace qe {
class Engine;
namespace sdl {
class Window;
}
}  // namespace qe

namespace quenlode {

// Makes the engine and window reachable from the page until ClearWebHooks. The window may be
// null (no page point then).
void InstallWebHooks(qe::Engine& engine, const qe::sdl::Window* window);
void ClearWebHooks();
// Tells the page that the first frame is on the canvas (its `ready` promise).
void NotifyFirstFrame();

}  // namespace quenlode
