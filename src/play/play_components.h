#pragma once
// Makes the play rules' components loadable from scene data: "InventoryHandler". Call once
// before loading the play scene.
// Registers the play rules' component types with the scene loader.
// Registers the play rules' component types with the scene-file loader.
void RegisterPlayComponents();
