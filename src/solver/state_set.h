#pragma once
// The states a search has seen, kept exactly: every key is stored whole (a fixed number of
// 64-bit words) so that a hash collision can never make the solver skip a state it has not
// searched. Open addressing over a flat arena keeps it compact. When the set reaches its
// capacity it stops remembering; that only costs repeated work, never a wrong answer.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

class StateSet {
 public:
  StateSet(size_t keyWords, size_t maxEntries);
  // How many keys of that length fit into `bytes`, counting the key and its slots.
  static size_t EntriesFor(size_t keyWords, size_t bytes) {
    return bytes / (keyWords * sizeof(uint64_t) + 4 * sizeof(uint32_t));
  }

  // True when the key is new (and now remembered, while there is room); false when seen.
  bool Insert(std::span<const uint64_t> key) { return Insert(key, Hash(key)); }
  bool Contains(std::span<const uint64_t> key) const { return Contains(key, Hash(key)); }
  // The same with the key's Hash, for a caller that keeps it for a later Remove.
  bool Insert(std::span<const uint64_t> key, uint64_t hash);
  bool Contains(std::span<const uint64_t> key, uint64_t hash) const;
  // Forgets a key (nothing when it is not there). Its room is not given back: removals are rare
  // (a search that gave up forgets the states it had not finished).
  void Remove(std::span<const uint64_t> key, uint64_t hash);
  static uint64_t Hash(std::span<const uint64_t> key);
  size_t Size() const { return count_; }
  bool IsFull() const { return count_ >= maxEntries_; }

 private:
  void Grow();
  bool Equals(uint32_t entry, std::span<const uint64_t> key) const;
  std::span<const uint64_t> KeyOf(uint32_t entry) const { return {keys_.data() + entry * keyWords_, keyWords_}; }

  size_t keyWords_;
  size_t maxEntries_;
  size_t count_ = 0;
  std::vector<uint32_t> slots_;  // entry + 1, 0 for an empty slot
  std::vector<uint64_t> keys_;   // entry e at e * keyWords_
};
