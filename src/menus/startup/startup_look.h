#pragma once
// The look the start-up screens share, from the window's first frame to the title: our blue
// behind the logo. The splash, the scenes before and after it and the fades between them all
// show it, so the start never passes through black.
#include "platform/core/math.h"

inline constexpr qe::Color kStartupBlue{0.16f, 0.3f, 0.58f, 1};
