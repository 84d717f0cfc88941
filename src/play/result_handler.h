#pragma once
// The result of a stage, under the play scene's result area: when the bar declares the stage
// won or lost, the win or the lose panel opens, the stars and the player's progress are
// recorded, the next level opens, the chapter's reward gauge counts, the ending popups show, the
// result events go out and the player record is saved.
#include <vector>
#include "framework/core/c_component.h"
#include "framework/core/static_state.h"
#include "framework/sound/game_sounds.h"

#include "platform/core/handle.h"
#include "platform/res/sprite.h"
#include "play/unlock_type.h"

class TimerHandler;

class ResultHandler : public CComponent {
 public:
  std::string_view typeName() const override { return "ResultHandler"; }

  struct State {
    UnlockType unlockType = UnlockType::DEFAULT;  // the last skin unlock, for the skins screen
    int skinIdx = -1;
    bool operator==(const State&) const = default;
  };
  static UnlockType& unlockType() { return Shared().unlockType; }
  static int& skinIdx() { return Shared().skinIdx; }

  static constexpr std::string_view kWinSoundPath = GameSounds::kWin;
  // The second look at the ending popups, and the coming-soon notice, wait for the win panel.
  static constexpr float kLateNoticeDelay = 0.5f;

  // --- found at set-up (the timer may also be set in the scene)
  qe::Handle<TimerHandler> timerHandle;
  qe::Handle<qe::GameObject> win_obj;
  qe::Handle<qe::GameObject> lose_obj;
  qe::Handle<qe::GameObject> editor_obj;
  qe::Handle<qe::GameObject> nextBtn;
  qe::Handle<qe::GameObject> closeBtn;
  qe::Handle<qe::GameObject> continueCoin;
  qe::Handle<qe::GameObject> continueAds;
  qe::Handle<qe::GameObject> coinLaterTxt;  // "CoinLaterTxt": why the coin continue is held back
  int starCnt = 0;

  void SetupResult();
  void RunPlayerLose();
  void RunPlayerWin();
  void ShowResultObjs(bool a_bIsPlayerWin);
  // The end of a test play of the stage editor: the statistics panel ("EditorPanel") instead of
  // the win or lose panel, with the result's line ("WinTxt" or "LoseTxt") shown.
  void ShowTestPlayResult(bool a_bIsPlayerWin);
  // The panel this result opens is up already (a result declared a second time).
  bool IsResultShown(bool a_bIsPlayerWin) const;
  // The ninth-level popup and the skin unlock at the end of a chapter (a delayed-call callback).
  static void ShowEndingPopup(CComponent* a_oComponent);
  static void ClearUnlockInfo();

  // The next level of the current chapter, or level 1 of the next chapter after level 20, as
  // the player's open level; never lowers progress. False when no such stage exists.
  static bool UnlockNextStage();

  void Awake() override;
  void Start() override;
  void OnUpdate(float a_fDeltaTime) override;
  // The play scene's result handler checks the panel hooks it and its scene need.
  void readFields(const qe::FieldReader& a_oFields) override;
  void resolveReferences(const qe::FieldReader& a_oFields) override;

 private:
  static State& Shared() { return CStaticState<State>::Get(); }
  void UpdateRewardGuage();
  void SendWinEvents();
  void ShowWonStars(qe::GameObject& a_oWinPanel) const;
};
