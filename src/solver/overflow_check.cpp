/*
 * Decides whether some picture's triple can still be completed within the free bar slots. It tries
 * the free tiles first, then gathers for each tile on the board its closure, the tile with
 * everything lying over it directly or through others, and last seeks closures of one picture that
 * fit together. True promises one reachable triple, not a won deal. The working lists live in the
 * caller's scratch and are reused between calls.
 */
#include "solver/overflow_check.h"

#include <algorithm>
#include <initializer_list>

bool CanClearBeforeOverflow(const PlayState& s, OverflowScratch& scratch) {
  const SolverDeal& deal = s.Deal();
  const int room = PlayState::kBarSlots - s.BarSize();
  // Free tiles alone: enough free tiles of one picture to complete it (the common case).
  int freeOf[256] = {};
  bool enough = false;
  s.ForEachFree([&](int t) {
    const int p = s.Picture(t);
    const int need = PlayState::kTriple - s.BarCount(p);
    // With five tiles in a bar of seven, room is 2: a picture with one tile there needs 2 and
    // passes at its second free tile, while one with none needs 3 and cannot.
    if (++freeOf[p] >= need && need <= room) enough = true;
  });
  if (enough) return true;

  if (scratch.stamp.size() != static_cast<size_t>(deal.TileCount())) {
    scratch.stamp.assign(deal.TileCount(), 0);
    scratch.now = 0;
  }
  auto nextStamp = [&] {
    // A tile counts as visited only if its stamp equals the current number, so a new number
    // empties the set without clearing the array. Zero is never handed out, as it marks untouched
    // tiles.
    if (++scratch.now == 0) {  // wrapped: start the marks afresh
      std::fill(scratch.stamp.begin(), scratch.stamp.end(), 0);
      scratch.now = 1;
    }
    return scratch.now;
  };
  std::vector<int>& members = scratch.members;
  members.clear();
  using Candidate = OverflowScratch::Candidate;
  std::vector<Candidate>& candidates = scratch.candidates;
  candidates.clear();
  for (int t = 0; t < deal.TileCount(); ++t) {
    if (!s.IsOnBoard(t)) continue;
    const int need = PlayState::kTriple - s.BarCount(s.Picture(t));
    if (need > room) continue;
    const int first = static_cast<int>(members.size());
    const uint32_t mark = nextStamp();
    scratch.stack.assign(1, t);
    scratch.stamp[t] = mark;
    bool fits = true;
    while (!scratch.stack.empty() && fits) {
      const int u = scratch.stack.back();
      scratch.stack.pop_back();
      members.push_back(u);
      // Gathering stops at the first tile too many, so a deep pile costs little; its partial list
      // is cut off below.
      if (static_cast<int>(members.size()) - first > room) fits = false;
      for (int above : deal.CoveredBy(u)) {
        if (s.IsOnBoard(above) && scratch.stamp[above] != mark) {
          // Marked when pushed, so a tile lying over two members is counted once.
          scratch.stamp[above] = mark;
          scratch.stack.push_back(above);
        }
      }
    }
    if (!fits) {
      members.resize(first);
      continue;
    }
    if (need == 1) return true;  // this closure completes the triple by itself
    // Kept as an offset and a size, since members may move as it grows.
    candidates.push_back(Candidate{s.Picture(t), first, static_cast<int>(members.size()) - first});
  }
  // By picture, and within a picture in board order (`first` grows with it): a stable sort's
  // order, without the buffer a stable sort allocates.
  std::sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
    return a.picture != b.picture ? a.picture < b.picture : a.first < b.first;
  });
  auto unionSize = [&](std::initializer_list<const Candidate*> parts) {
    const uint32_t mark = nextStamp();
    int size = 0;
    for (const Candidate* c : parts) {
      for (int i = c->first; i < c->first + c->size; ++i) {
        // Shared covering tiles count once: closures {1, 5} and {2, 5} take 3 slots, not 4.
        if (scratch.stamp[members[i]] != mark) {
          scratch.stamp[members[i]] = mark;
          ++size;
        }
      }
    }
    return size;
  };
  for (size_t begin = 0; begin < candidates.size();) {
    size_t end = begin;
    while (end < candidates.size() && candidates[end].picture == candidates[begin].picture) ++end;
    // Here need is 2 or 3, as a fitting closure with need 1 has already returned. A picture with
    // fewer candidates than that runs through the loops without a match.
    const int need = PlayState::kTriple - s.BarCount(candidates[begin].picture);
    for (size_t i = begin; i < end; ++i) {
      for (size_t j = i + 1; j < end; ++j) {
        if (need == 2) {
          if (unionSize({&candidates[i], &candidates[j]}) <= room) return true;
          continue;
        }
        for (size_t k = j + 1; k < end; ++k)
          if (unionSize({&candidates[i], &candidates[j], &candidates[k]}) <= room) return true;
      }
    }
    begin = end;
  }
  return false;
}
