#pragma once

namespace quenlode {

// Makes every component type of the engine, the framework and the game loadable from scene and
// template files. Safe to call more than once.
void RegisterComponentTypes();

}  // namespace quenlode
