#pragma once
// The framework's own wiring: the hooks of its core that its UI part fills. The app calls it
// first, before the other layers' wiring and before any scene loads.
void InstallFrameworkHooks();
