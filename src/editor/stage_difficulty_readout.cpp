#include "editor/stage_difficulty_readout.h"

#include <memory>
#include <utility>

#include "framework/core/func.h"
#include "platform/ui/graphic.h"

void StageDifficultyReadout::Awake() {
  CComponent::Awake();
  Label();
}

void StageDifficultyReadout::OnDestroy() {
  // The analysis holds nothing of this component: it only has to stop early, and its
  // continuation finds the handle empty.
  DropPending();
  CComponent::OnDestroy();
}

qe::Text* StageDifficultyReadout::Label() {
  if (!readoutText) {
    if (qe::GameObject* label = gameObject()->findDescendant("ReadoutTxt"))
      readoutText = label->getComponent<qe::Text>();
  }
  return readoutText.get();
}

void StageDifficultyReadout::Show(const std::string& text) {
  if (qe::Text* label = Label()) label->text = text;
}

void StageDifficultyReadout::DropPending() {
  ++generation_;
  if (running_.stop_possible()) running_.request_stop();
  running_ = std::stop_source(std::nostopstate);
}

void StageDifficultyReadout::Request(const GTile::SaveData& record) {
  DropPending();
  StageSaveData asPlayed = StageDifficulty::AsPlayed(record);
  const int tiles = StageDifficulty::TileCount(asPlayed);
  Show(StageDifficulty::PendingText(tiles));
  if (tiles <= 0 || tiles % PlayState::kTriple != 0) return;  // the count says it all

  std::stop_source stop;
  running_ = stop;
  // The task owns its copy of the record and shares only the answer, so it never reaches into
  // this component, which may be gone by the time it ends.
  auto answer = std::make_shared<DifficultyVerdict>();
  Func::WaitAsyncTask(
      [asPlayed = std::move(asPlayed), analysis = options, stop, answer](std::stop_token quit) {
        // Quitting the game stops the analysis as a newer request would.
        std::stop_source ownStop = stop;
        std::stop_callback onQuit(quit, [&ownStop] { ownStop.request_stop(); });
        *answer = StageDifficulty::AnalysePlayed(asPlayed, ownStop.get_token(), analysis);
      },
      [self = qe::Handle<StageDifficultyReadout>(this), generation = generation_, answer] {
        StageDifficultyReadout* live = self.get();
        if (!live || live->IsDestroy() || live->generation_ != generation) return;  // stale or gone
        live->running_ = std::stop_source(std::nostopstate);
        live->Show(StageDifficulty::Text(*answer));
      });
}
