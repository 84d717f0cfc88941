/*
 * Keeps whole keys back to back in keys_ and finds them through slots_, a table probed one slot at
 * a time from the key's hash. Insert, Contains and Remove follow the same path: start at hash &
 * mask, compare the full key at each used slot, and stop at a match or at the first empty slot.
 * That stop is right only while no run has a gap between a key's home slot and its own, which
 * Remove restores and Grow rebuilds.
 */
#include "solver/state_set.h"

#include <algorithm>

#include "solver/solver_random.h"

namespace {
// Must be a power of two: size - 1 serves as the bit mask, and doubling keeps it one.
constexpr size_t kFirstSlots = 1 << 12;
}  // namespace

StateSet::StateSet(size_t keyWords, size_t maxEntries)
    : keyWords_(std::max<size_t>(keyWords, 1)),
      maxEntries_(std::min<size_t>(maxEntries, UINT32_MAX - 1)),
      slots_(kFirstSlots, 0) {}

uint64_t StateSet::Hash(std::span<const uint64_t> key) {
  uint64_t h = 0x243F6A8885A308D3ull;
  for (uint64_t word : key) h = solver_random::Mix(h ^ word);
  return h;
}

bool StateSet::Equals(uint32_t entry, std::span<const uint64_t> key) const {
  return std::equal(key.begin(), key.end(), keys_.begin() + static_cast<ptrdiff_t>(entry * keyWords_));
}

bool StateSet::Insert(std::span<const uint64_t> key, uint64_t hash) {
  const size_t mask = slots_.size() - 1;
  for (size_t i = hash & mask;; i = (i + 1) & mask) {
    const uint32_t slot = slots_[i];
    if (slot == 0) {
      if (IsFull()) return true;
      keys_.insert(keys_.end(), key.begin(), key.end());
      // Numbers follow the arena order, so count_ may not drop after a Remove.
      slots_[i] = static_cast<uint32_t>(++count_);
      // With 4096 slots, the 2049th entry triggers the doubling.
      if (count_ * 2 > slots_.size()) Grow();  // at most half full keeps the probes short
      return true;
    }
    if (Equals(slot - 1, key)) return false;
  }
}

bool StateSet::Contains(std::span<const uint64_t> key, uint64_t hash) const {
  const size_t mask = slots_.size() - 1;
  for (size_t i = hash & mask;; i = (i + 1) & mask) {
    const uint32_t slot = slots_[i];
    if (slot == 0) return false;
    if (Equals(slot - 1, key)) return true;
  }
}

void StateSet::Remove(std::span<const uint64_t> key, uint64_t hash) {
  const size_t mask = slots_.size() - 1;
  size_t hole = hash & mask;
  for (;; hole = (hole + 1) & mask) {
    if (slots_[hole] == 0) return;
    if (Equals(slots_[hole] - 1, key)) break;
  }
  // Linear probing without tombstones: pull back every later entry of the run that may no longer
  // be reached past the hole.
  slots_[hole] = 0;
  for (size_t j = (hole + 1) & mask; slots_[j] != 0; j = (j + 1) & mask) {
    const size_t home = Hash(KeyOf(slots_[j] - 1)) & mask;
    // Hole 5, j 7: home 6 stays, home 5 moves. When wrapped, with hole 4094 and j 1, homes 4095
    // and 0 stay.
    const bool reachable = hole < j ? (home > hole && home <= j) : (home > hole || home <= j);
    if (reachable) continue;
    slots_[hole] = slots_[j];
    slots_[j] = 0;
    hole = j;
  }
}

void StateSet::Grow() {
  std::vector<uint32_t> slots(slots_.size() * 2, 0);
  const size_t mask = slots.size() - 1;
  for (const uint32_t slot : slots_) {
    if (slot == 0) continue;  // a removed entry has no slot and is left behind
    size_t i = Hash(KeyOf(slot - 1)) & mask;
    while (slots[i] != 0) i = (i + 1) & mask;
    slots[i] = slot;
  }
  slots_.swap(slots);
}
