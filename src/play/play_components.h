#pragma once
// Registers the play rules' component types with the scene-file loader.
void RegisterPlayComponents();
