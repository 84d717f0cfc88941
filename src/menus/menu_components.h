#pragma once
// Registers the menus' component types with the scene loader, and fills the play scene's hooks
// that these components answer.
void RegisterMenuComponents();
