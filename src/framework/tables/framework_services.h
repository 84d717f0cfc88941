#pragma once
// Hooks the framework's modules up to the engine once per run.
//
// InstallFrameworkServices() is called by the start-up (the initialisation scene) before any
// table or configuration asset is read. It installs the text-resource loader of the tables and
// configuration assets: text is read through the resource manager
// (CResManager::GetTextAsset, which reads through the engine's resources and tries ".txt",
// ".bytes", ".json" and ".csv"), and released from its cache again once a table has been read.
// Calling it again changes nothing. The singletons (log manager, tables, storages) are not made
// here: the initialisation scene creates them in its fixed order, and each sets itself up when
// created.
//
// RegisterTableComponents() makes "CLocalizer" loadable from scene and template files; it
// belongs with the other component types, before any scene is loaded.

void InstallFrameworkServices();
void RegisterTableComponents();
