#pragma once
#include <mutex>

// The process-wide lock shared by the frame loop's callback lists and everyone posting to them
// from other threads. Re-entrant: a callback may post another callback.
inline std::recursive_mutex U_LOCK_OBJECT_UPDATE_M_UPDATE;
