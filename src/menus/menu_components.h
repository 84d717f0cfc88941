#pragma once
// Registers the menus' component types with the scene-file loader, and fills the hooks through
// which the board, the play rules and the ads reach the buttons and panels.
void RegisterMenuComponents();
// The hooks alone; registration calls it. The hooks live in game-wide state, so a reset of
// that state (a test, a new run) needs them filled again.
void InstallMenuHooks();
