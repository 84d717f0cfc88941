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

}  // namespace quenlode
