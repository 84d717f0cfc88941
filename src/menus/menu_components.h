#pragma once
// Registers the menus' component types with the scene-file loader.
void RegisterMenuComponents();
// The menus' wiring: the hooks through which the board, the play rules and the ads reach the
// buttons and panels. The app's wiring calls it (quenlode::InstallGameHooks); the hooks live in
// game-wide state, so a reset of that state (a test, a new run) needs them filled again.
void InstallMenuHooks();
