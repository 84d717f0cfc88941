#pragma once
// The difficulty read-out on "Difficulty": after every edit the board hands it the record, and
// it shows the tile count, whether the count is a multiple of three and, once the solver and the
// simulated players have looked at it on a background thread, the share of winnable deals, the
// greedy player's win rate and a word for it. A newer request makes an older answer stale.
#include <cstdint>
#include <stop_token>
#include <string>
#include <string_view>

#include "board/g_tile.h"
#include "editor/stage_difficulty.h"
#include "framework/core/c_component.h"
#include "platform/core/handle.h"

namespace qe {
class Text;
}

class StageDifficultyReadout : public CComponent {
 public:
  std::string_view typeName() const override { return "StageDifficultyReadout"; }

  qe::Handle<qe::Text> readoutText;  // "ReadoutTxt"
  // How much each analysis plays and searches (tests make it smaller).
  DifficultyOptions options;

  // Shows the count at once and starts the analysis off the main thread; the answer of any
  // earlier request is dropped, and its analysis asked to stop.
  void Request(const GTile::SaveData& record);

  void Awake() override;
  void OnDestroy() override;

 private:
  qe::Text* Label();
  void Show(const std::string& text);
  // Stops the running analysis, if any, and makes its answer stale.
  void DropPending();

  uint64_t generation_ = 0;
  std::stop_source running_ = std::stop_source(std::nostopstate);
};
