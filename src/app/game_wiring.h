#pragma once

namespace quenlode {

// The app's wiring, called once before the first scene loads: each layer's own wiring in a fixed
// order (the framework's, the play rules', the menus'), then what connects layers that must not
// know each other: the framework's hooks (busy indicator, back-key and touch sounds) to the
// framework's managers, the services' providers to the framework's storages, the board's object
// tables to the menus' scenes. The services' desktop screens need the screen UIs and are
// installed by the set-up scene (InstallDesktopNativeUI). docs/architecture.md lists every hook.
// Registering component types fills no hook.
void InstallGameHooks();

}  // namespace quenlode
