#pragma once

// Makes the scene controllers of the start-up chain and of the game's scenes loadable from the
// scene files (each scene's "SceneManager" object names its controller).
void RegisterSceneControllers();
