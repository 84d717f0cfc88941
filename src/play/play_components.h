#pragma once
// Registers the play rules' component types with the scene-file loader.
void RegisterPlayComponents();
// The board's hooks that the play rules answer; registration calls it.
void InstallPlayHooks();
