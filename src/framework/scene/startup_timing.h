#pragma once

// Every step of the start-up scenes waits this long (U_DELAY_INIT) before the next, on scaled
// time: enough for a frame or two to draw between steps.
inline constexpr float kStartupStepSeconds = 0.15f;
