#include "editor/my_editor_scene_manager.h"

void MyEditorSceneManager::FillLayerColors() {}
void MyEditorSceneManager::Awake() { CSceneManager::Awake(); }
void MyEditorSceneManager::Start() { CSceneManager::Start(); }
