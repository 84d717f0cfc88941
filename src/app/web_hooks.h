#pragma once
// The page and the running game (see docs/web.md, docs/web-app.md): what the page calls between
// frames (the dump and page points for tests in a browser, since the scripted driver's loops
// would block the page; the back key; a storage failure) and what the game tells the page.
// Only the web build has them.
#include <string>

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
// Tells the page the game has ended, with the language code it spoke ("KR" Korean, else English).
void NotifyClosed(const std::string& language);
// Whether the page said it cannot keep the data folder since the last call (then cleared).
bool TakeStorageFailure();

// The page's loop runs a frame on every animation frame while the picture changes. After a
// second in which no frame was presented it naps: a frame every quarter second on a timer,
// which wakes the page a fourth as often as animation frames. The first presented frame, and
// any input the page sees (quenlode_wake), put it back on animation frames. Game time stays
// whole while it naps (a frame's real step may be up to a third of a second), so timers and
// tasks fire on time, at most a nap late on screen.
void PaceBrowserLoop(bool presented);

}  // namespace quenlode
