#include "play/result_handler.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "board/g_action.h"
#include "board/g_data.h"
#include "board/g_tile.h"
#include "board/my_play_scene_manager.h"
#include "board/play_status.h"
#include "framework/core/c_schedule_manager.h"
#include "framework/core/func.h"
#include "framework/core/hook_check.h"
#include "framework/scene/c_scene_manager.h"
#include "framework/sound/c_snd_manager.h"
#include "platform/res/resources.h"
#include "platform/scene/field_reader.h"
#include "platform/ui/graphic.h"
#include "play/ads_ready.h"
#include "play/play_panel_hooks.h"
#include "play/root_scene.h"
#include "play/timer_handler.h"
#include "play/win_stars_show.h"
#include "play/zt_reward_guage.h"
#include "services/analytics/m_func.h"

namespace {

// The test-play counters of the stage file stop counting at their cap.
void CountPlay(bool a_bIsWin) {
  // -1: no stage file was read, so there is no record to count in.
  if (GData::current_totalPlay() < 0 || GData::current_totalPlay() > GData::max_totalPlay - 1) return;
  GData::current_totalPlay() += 1;
  if (a_bIsWin) GData::current_totalWin() += 1;
}

// Sends a_oName once per player across runs: the record's logPassList remembers it.
void SendOnce(const char* a_oName, const char* a_oOption) {
  auto& passList = GData::userData().logPassList;
  if (!passList) passList.emplace();
  if (std::find(passList->begin(), passList->end(), a_oName) != passList->end()) return;
  MFunc::SendLog(a_oName, {{"option1", a_oOption}});
  passList->emplace_back(a_oName);
}

// The levels of the chapter that hold at least one star.
int StarredLevels(int a_nChapter) {
  const auto& stars = GData::userData().hasStarCnt;
  if (!stars) return 0;
  const std::vector<int>* levels = stars->Find(std::to_string(a_nChapter));
  if (!levels) return 0;
  return static_cast<int>(std::count_if(levels->begin(), levels->end(), [](int s) { return s > 0; }));
}

}  // namespace

void ResultHandler::readFields(const qe::FieldReader& a_oFields) {
  const PlayPanelHooks::State& panels = PlayPanelHooks::Hooks();
  RequireHooks(a_oFields, {{"PlayPanelHooks::Hooks().m_oShowPanel", bool(panels.m_oShowPanel)},
                           {"PlayPanelHooks::Hooks().m_oClosePanel", bool(panels.m_oClosePanel)},
                           {"PlayPanelHooks::Hooks().m_oShowNotice", bool(panels.m_oShowNotice)},
                           {"PlayPanelHooks::Hooks().m_oIsDecisionOpen", bool(panels.m_oIsDecisionOpen)}});
}

void ResultHandler::resolveReferences(const qe::FieldReader& a_oFields) {
  if (auto* timer = a_oFields.getComponentRef<TimerHandler>("timerHandle", "TimerHandler")) timerHandle = timer;
  // The play scene names its result panels; a panel it names but no longer has fails the load.
  if (qe::GameObject* win = a_oFields.getObject("winPanel")) win_obj = win;
  if (qe::GameObject* lose = a_oFields.getObject("losePanel")) lose_obj = lose;
}

void ResultHandler::Awake() {
  CComponent::Awake();
  if (GData::isInitScene()) SetupResult();
}

void ResultHandler::Start() {
  CComponent::Start();
  if (!GData::isInitScene()) return;
  if (!timerHandle)
    if (qe::GameObject* timer = MyPlaySceneManager::GetObj("StageTimer"))
      timerHandle = timer->getComponent<TimerHandler>();
  CScheduleManager::Instance()->AddComponent(this);
}

void ResultHandler::SetupResult() {
  qe::GameObject* self = gameObject();
  if (!win_obj) win_obj = self->findDescendant("WinPanel");
  if (!lose_obj) lose_obj = self->findDescendant("LosePanel");
  editor_obj = self->findDescendant("EditorPanel");
  if (win_obj) nextBtn = win_obj->findDescendant("NextBtn");
  if (lose_obj) {
    continueCoin = lose_obj->findDescendant("ContinueBtn_Coin");
    continueAds = lose_obj->findDescendant("ContinueBtn_Movie");
    coinLaterTxt = lose_obj->findDescendant("CoinLaterTxt");
  }
  GData::ResetResult();
  for (qe::GameObject* panel : {win_obj.get(), lose_obj.get(), editor_obj.get()})
    if (panel) panel->setActive(false);
}

void ResultHandler::OnUpdate(float a_fDeltaTime) {
  CComponent::OnUpdate(a_fDeltaTime);
  if (!PlayStatus::IsResultPending()) return;
  if (PlayStatus::IsLossDeclared()) {
    RunPlayerLose();
    PlayStatus::TakeLoss();
  }
  if (PlayStatus::IsWinDeclared()) {
    RunPlayerWin();
    PlayStatus::TakeWin();
  }
  PlayStatus::OnTimerStopped();
  // A test play has changed nothing of the player's record.
  if (!GData::isTestPlay()) GData::SaveGameData();
}

void ResultHandler::RunPlayerLose() {
  // Two tiles' tests can both find the bar full: a loss declared again while its panel is still
  // up is the same play.
  if (!IsResultShown(false)) CountPlay(false);
  ShowResultObjs(false);
}

bool ResultHandler::IsResultShown(bool a_bIsPlayerWin) const {
  const qe::GameObject* panel = GData::isTestPlay() && editor_obj ? editor_obj.get()
                                : a_bIsPlayerWin                  ? win_obj.get()
                                                                  : lose_obj.get();
  return panel && panel->activeSelf();
}

void ResultHandler::RunPlayerWin() {
  // Two triples that both clear after the board is empty each declare the win: the second is
  // the same play, already recorded and shown.
  if (IsResultShown(true)) {
    ShowResultObjs(true);
    return;
  }
  if (GData::isTestPlay()) {
    // A designer's test play: the stage statistics count it, the player's progress does not.
    CountPlay(true);
    ShowResultObjs(true);
    return;
  }
  starCnt = timerHandle ? timerHandle->GetActiveStarCnt() : 0;
  // The latest rating stands, also when it is lower than an earlier one.
  GData::SetStarCnt(GData::current_chapter(), GData::current_lv(), starCnt);
  UpdateRewardGuage();
  if (UnlockNextStage()) {
    UserData& user = GData::userData();
    // The open level gets its entry; one it already has (the last stage, won before) keeps its
    // stars.
    GData::AddStarEntry(user.openChapter, user.openLevel);
    user.playLvCount = 0;
  } else {
    PlayStatus::MarkNoNextStage();
  }
  ShowEndingPopup(this);
  if (RootSceneName() == MyPlaySceneManager::kSceneName)
    Func::LateCallFunc(this, kLateNoticeDelay, &ResultHandler::ShowEndingPopup);
  CountPlay(true);
  ShowResultObjs(true);
}

void ResultHandler::UpdateRewardGuage() {
  qe::GameObject* holder = win_obj ? win_obj->findDescendant("RewardGuage") : nullptr;
  ZtRewardGuage* guage = holder ? holder->getComponent<ZtRewardGuage>() : nullptr;
  if (!guage) return;
  if (!guage->IsSetup()) guage->SetupGuage();
  guage->UpdateCurrentGuage(StarredLevels(GData::current_chapter()), GData::stageLimit);
}

bool ResultHandler::UnlockNextStage() {
  const StageNumber next =
      GData::GetNormalStageLevel(GData::current_chapter(), GData::current_lv() + 1, GData::stageLimit);
  if (next.chapter <= 0 || next.level <= 0 || !GTile::IsExistStage(next.chapter, next.level)) return false;
  UserData& user = GData::userData();
  // A level of a chapter below the open one replayed: the open chapter's progress stays.
  if (next.chapter < user.openChapter) return true;
  if (user.openChapter < next.chapter)
    user.openLevel = next.level;  // a new chapter starts at its first level
  else
    user.openLevel = user.openLevel == 0 ? next.level : std::max(user.openLevel, next.level);
  user.openChapter = user.openChapter == 0 ? next.chapter : std::max(user.openChapter, next.chapter);
  return true;
}

void ResultHandler::ShowResultObjs(bool a_bIsPlayerWin) {
  if (GData::isTestPlay() && editor_obj) {
    ShowTestPlayResult(a_bIsPlayerWin);
    return;
  }
  qe::GameObject* shown = a_bIsPlayerWin ? win_obj.get() : lose_obj.get();
  qe::GameObject* other = a_bIsPlayerWin ? lose_obj.get() : win_obj.get();
  if (!shown) return;
  closeBtn = shown->findDescendant("CloseBtn");
  // The mark is this win's alone: taken here, so that a later win of a stage with a successor
  // offers "Next" again.
  const bool isLastStage = a_bIsPlayerWin && PlayStatus::TakeNoNextStage();
  const bool wasShown = shown->activeSelf();
  if (!wasShown) {
    shown->setActive(true);
    if (other) other->setActive(false);
  }
  PlayStatus::OnResultShown();
  if (wasShown) return;

  if (!a_bIsPlayerWin) {
    const bool adsReady = IsRewardAdsReady();
    const UserData& user = GData::userData();
    SetClickZoneActive(continueAds.get(), adsReady);
    // In the first play after a new level opened, with an ad ready, only the ad continue shows;
    // the line under the coin button says so, or the button would look broken.
    const bool coinUsable = user.playLvCount > 1 || user.isBuyAdsFree || !adsReady;
    SetClickZoneActive(continueCoin.get(), coinUsable);
    if (qe::GameObject* note = coinLaterTxt.get()) note->setActive(!coinUsable);
    MFunc::SendLog("i_scene_fail", {{"option1", GData::GetStrStage()}});
    PlayPanelHooks::ShowPanel(shown);
    return;
  }
  CSndManager::Instance()->PlayFXSnd(std::string(kWinSoundPath), 0, false);
  ShowWonStars(*shown);
  WinStarsShow::Play(*shown, this);
  if (qe::GameObject* next = nextBtn.get()) next->setActive(!isLastStage);
  if (qe::GameObject* close = closeBtn.get()) close->setActive(false);
  SendWinEvents();
  PlayPanelHooks::ShowPanel(shown);
  if (isLastStage)
    Func::LateCallFunc(this, kLateNoticeDelay, [](CComponent*) {
      // A notice already up (a skin just unlocked, the like question) is not replaced: its skin
      // is recorded as given, so hiding it would lose the skin for good.
      qe::GameObject* notice = MyPlaySceneManager::GetObj("NoticePanel");
      if (notice && notice->activeInHierarchy()) return;
      PlayPanelHooks::ShowNotice("NoticeComingSoon");
    });
}

void ResultHandler::ShowTestPlayResult(bool a_bIsPlayerWin) {
  qe::GameObject* panel = editor_obj.get();
  PlayStatus::OnResultShown();
  if (panel->activeSelf()) return;
  // The statistics panel stands in for the win and lose panels: their continue, next level and
  // ads belong to a player's game, and the designer's way on is a retry or the editor.
  for (qe::GameObject* other : {win_obj.get(), lose_obj.get()})
    if (other) other->setActive(false);
  if (qe::GameObject* won = panel->findDescendant("WinTxt")) won->setActive(a_bIsPlayerWin);
  if (qe::GameObject* lost = panel->findDescendant("LoseTxt")) lost->setActive(!a_bIsPlayerWin);
  if (a_bIsPlayerWin) CSndManager::Instance()->PlayFXSnd(std::string(kWinSoundPath), 0, false);
  PlayPanelHooks::ShowPanel(panel);
}

void ResultHandler::ShowWonStars(qe::GameObject& a_oWinPanel) const {
  // The win panel's stars, left to right, lit as many as the timer kept.
  qe::GameObject* stars = a_oWinPanel.findDescendant("ResultStars");
  if (!stars) return;
  int lit = 0;
  for (const char* name : {"StarL", "StarM", "StarR"}) {
    qe::GameObject* star = stars->findChild(name);
    qe::GameObject* fill = star ? star->findChild("StarFg") : nullptr;
    if (fill) fill->setActive(lit < starCnt);
    ++lit;
  }
}

void ResultHandler::SendWinEvents() {
  MFunc::SendLog("i_scene_clear", {{"option1", GData::GetStrStage()}});
  const int open = GData::GetOpenGlobalLevel();
  if (open > 20) {
    SendOnce("level_clear_20", "Clear 20 levels");
    if (open > 50) SendOnce("level_clear_50", "Clear 50 levels");
  }
}

void ResultHandler::ClearUnlockInfo() {
  unlockType() = UnlockType::DEFAULT;
  skinIdx() = -1;
}

void ResultHandler::ShowEndingPopup(CComponent*) {
  if (PlayStatus::EndingPopupLevel() == 9) PlayPanelHooks::ShowNotice("LikeFunc");
  UserData& user = GData::userData();
  if (GData::current_lv() < GData::stageLimit || user.unlockSkinChapter >= GData::current_chapter()) return;
  ClearUnlockInfo();
  // Backgrounds come after chapters 2, 8, 14, ... (open chapter 3, 9, 15, ...), tile sets after
  // chapters 5, 11, 17, ... (open chapter 6, 12, 18, ...).
  const int open = user.openChapter;
  qe::SpritePtr picture;
  if (open % 3 == 0 && open % 2 == 1) {
    skinIdx() = (open + 3) / 6;
    const auto& pictures = GData::bgUis();
    if (skinIdx() >= 0 && skinIdx() < static_cast<int>(pictures.size()) && pictures[skinIdx()]) {
      picture = pictures[skinIdx()];
      unlockType() = UnlockType::UNL_BG_UI;
    }
  }
  if (open % 6 == 0) {
    skinIdx() = open / 6;
    const auto& pictures = GData::tileUis();
    if (skinIdx() >= 0 && skinIdx() < static_cast<int>(pictures.size()) && pictures[skinIdx()]) {
      picture = pictures[skinIdx()];
      unlockType() = UnlockType::UNL_TILE_UI;
    }
  }
  if (!picture) return;
  if (qe::GameObject* notice = PlayPanelHooks::ShowNotice("UnlockFunc"))
    if (qe::GameObject* holder = notice->findDescendant("SkinUiBgImg"))
      if (auto* image = holder->getComponent<qe::Image>()) image->sprite = picture;
  user.unlockSkinChapter = GData::current_chapter();
}
