#pragma once
// Tween and timer clocks are sums of float frame steps, which land a little off the exact
// seconds (fifty steps of 0.02f make 0.99999998, thirty of 1/60 make 0.50000003). Times this
// close to a boundary count as on it: ten microseconds absorb the rounding of minutes of
// frames and are never visible.
namespace qe {
inline constexpr double kAnimTimeEpsilon = 1e-5;
}  // namespace qe
