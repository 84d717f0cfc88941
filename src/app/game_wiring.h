#pragma once

namespace quenlode {

// Connects the layers that must not know each other: the framework's hooks (busy indicator,
// back-key and touch sounds) to the framework's managers, and the services' providers to the
// framework's storages. Called once before the first scene loads.
void InstallGameHooks();

}  // namespace quenlode
