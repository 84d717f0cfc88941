// The stage editor's save from the play scene: the record of the stage being played goes to the
// player's stage file of its chapter and level, with the play counters the designer just read.
#include <algorithm>

#include "board/g_data.h"
#include "board/g_tile.h"
#include "board/stage_tile_handler.h"
#include "platform/ui/graphic.h"

namespace {

void SetNoticeText(qe::GameObject* a_oNotice, const std::string& a_oText) {
  if (!a_oNotice) return;
  qe::GameObject* label = a_oNotice->findDescendant("Text");
  if (auto* text = label ? label->getComponent<qe::Text>() : nullptr) text->text = a_oText;
}

}  // namespace

std::string StageTileHandler::SaveStage(qe::GameObject* noticeObj) {
  // A copy: the board keeps the record as it was read, and the save cleans the layer map.
  GTile::SaveData record = sData;
  // The counters of this run's test plays, which the statistics panel shows above the button.
  // (A first save of a place still starts them from zero, as every stage save does.)
  if (GData::current_totalPlay() >= 0) record.totalPlay = GData::current_totalPlay();
  if (GData::current_totalWin() >= 0) record.totalWin = GData::current_totalWin();
  const std::string path = GTile::SaveTileLayers(GData::current_lv(), record, {}, false);
  if (path.empty()) {
    // Where it should have gone, so the designer can look at the folder.
    const std::string intended = GData::GetStageSavePath(
        GData::savePath() + GData::GetStageChapterDirName(record.chapter), record.chapter, GData::current_lv(), true);
    SetNoticeText(noticeObj, std::string(kSaveFailedCaption) + "\n" + intended);
    return {};
  }
  SetNoticeText(noticeObj, std::string(kSavePathCaption) + "\n" + path);
  return path;
}
