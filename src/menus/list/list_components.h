#pragma once
// Registers the list scene's component types with the scene loader.
void RegisterListComponents();
