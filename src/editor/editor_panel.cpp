#include "editor/editor_panel.h"

void EditorPanel::SetupEditorPanel() {}
void EditorPanel::LoadEditorPanel() {}
void EditorPanel::OnEditorSaveBtn() {}
