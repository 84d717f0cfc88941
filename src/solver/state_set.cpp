/*
 * Keeps each new key whole in one flat array and finds it through a linearly probed table of entry
 * numbers.
 */
#include "solver/state_set.h"

#include <algorithm>

#include "solver/solver_random.h"

namespace {
// A power of two, kept so by doubling, because the probes wrap with a mask.
constexpr size_t kFirstSlots = 1 << 12;
}  // namespace

// The cap leaves room for entry + 1 in 32 bits.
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

// The key must hold exactly keyWords_ words. The probe ends because empty slots always remain:
// 4096 slots double at the 2049th key.
bool StateSet::Insert(std::span<const uint64_t> key) {
  const size_t mask = slots_.size() - 1;
  for (size_t i = Hash(key) & mask;; i = (i + 1) & mask) {
    const uint32_t slot = slots_[i];
    if (slot == 0) {
      if (IsFull()) return true;
      keys_.insert(keys_.end(), key.begin(), key.end());
      slots_[i] = static_cast<uint32_t>(++count_);
      if (count_ * 2 > slots_.size()) Grow();  // at most half full keeps the probes short
      return true;
    }
    if (Equals(slot - 1, key)) return false;
  }
}

void StateSet::Grow() {
  std::vector<uint32_t> slots(slots_.size() * 2, 0);
  const size_t mask = slots.size() - 1;
  for (uint32_t e = 0; e < count_; ++e) {
    const std::span<const uint64_t> key(keys_.data() + e * keyWords_, keyWords_);
    // Stored keys are distinct, so finding an empty slot needs no comparison.
    size_t i = Hash(key) & mask;
    while (slots[i] != 0) i = (i + 1) & mask;
    slots[i] = e + 1;
  }
  slots_.swap(slots);
}
