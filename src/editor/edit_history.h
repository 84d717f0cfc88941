#pragma once
// The board's undo steps: for each finished stroke, paste or layer clear, the edited layer's
// cells and its record entry as they were before. Bounded, so a long session of drawing cannot
// grow it without end; the oldest step goes first.
#include <array>
#include <cstddef>
#include <deque>
#include <optional>

#include "board/g_data.h"
#include "board/save_data.h"

class EditHistory {
 public:
  // Enough to take back a long run of strokes; each step is under 200 bytes.
  static constexpr size_t kMaxSteps = 64;
  static constexpr int kCellCnt = GData::tileCellCnt;

  struct Step {
    int layer = -1;
    std::array<bool, kCellCnt> cells{};               // the layer's switched-on cells before
    std::optional<StageSaveData::Layer> recordEntry;  // its record entry before; none: no entry
    bool operator==(const Step&) const = default;
  };

  void Push(Step step);
  // The newest step, taken out; nothing when there is none.
  std::optional<Step> Pop();
  void Clear() { m_oSteps.clear(); }
  bool IsEmpty() const { return m_oSteps.empty(); }
  size_t Size() const { return m_oSteps.size(); }

 private:
  std::deque<Step> m_oSteps;  // oldest first
};
