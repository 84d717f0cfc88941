#pragma once
// How the coin counter climbs to a new total: a few coins fly to it one after another, and each
// one that lands adds its share, the last one the rest, so the counter ends on the real total
// and never shows more than it. The timing is shared with the flying coins (coin_flight.h).
#include <algorithm>

class CoinCountUp {
 public:
  // Five coins read as "a handful" without turning into a stream.
  static constexpr int kCoins = 5;
  // Each coin's flight, and the gap between two starts: the last coin lands 0.38 s after the
  // credit, before a player has looked back from the panel to the counter.
  static constexpr float kFlightSeconds = 0.22f;
  static constexpr float kStagger = 0.04f;
  static constexpr float LandingOf(int a_nCoin) { return kFlightSeconds + kStagger * static_cast<float>(a_nCoin); }
  static constexpr float kLength = kFlightSeconds + kStagger * (kCoins - 1);

  // A climb from a_nFrom to a_nTo starting at a_dNow (seconds on any steady clock).
  void Start(int a_nFrom, int a_nTo, double a_dNow) {
    m_nFrom = a_nFrom;
    m_nTo = a_nTo;
    m_dStart = a_dNow;
    m_bIsRunning = a_nTo > a_nFrom;
  }
  void Stop() { m_bIsRunning = false; }
  bool IsRunning() const { return m_bIsRunning; }
  int Target() const { return m_nTo; }
  // The coins landed by a_dNow, 0 to kCoins.
  int Landed(double a_dNow) const {
    if (!m_bIsRunning) return kCoins;
    const double t = a_dNow - m_dStart;
    int landed = 0;
    while (landed < kCoins && t >= LandingOf(landed)) ++landed;
    return landed;
  }
  // The value to show at a_dNow: from, then a share more for each landed coin, the total once
  // the last has landed.
  int ShownAt(double a_dNow) const {
    if (!m_bIsRunning) return m_nTo;
    const long long gain = static_cast<long long>(m_nTo) - m_nFrom;
    return static_cast<int>(m_nFrom + gain * Landed(a_dNow) / kCoins);
  }

 private:
  int m_nFrom = 0;
  int m_nTo = 0;
  double m_dStart = 0;
  bool m_bIsRunning = false;
};
