#pragma once
// Registers the play rules' component types with the scene loader.
void RegisterPlayComponents();
