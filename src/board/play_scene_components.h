#pragma once
// Registers the component types that lay out and drive the play scene around the board.
void RegisterPlaySceneComponents();
