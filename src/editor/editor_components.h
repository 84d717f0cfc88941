#pragma once
// Registers the stage editor's component types.
void RegisterEditorComponents();
