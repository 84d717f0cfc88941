#pragma once
// Registers the play rules' component types with the scene-file loader.
void RegisterPlayComponents();
// The play rules' wiring: the board's hooks that they answer. The app's wiring calls it
// (quenlode::InstallGameHooks).
void InstallPlayHooks();
