#pragma once
#include <mutex>

// The process-wide lock shared by the frame loop's callback lists and everyone posting to them
// from other threads. It is held only while the lists change, never while a callback runs.
// Re-entrant, so that an action destroyed under it (a removed entry) may still post.
inline std::recursive_mutex U_LOCK_OBJECT_UPDATE_M_UPDATE;
