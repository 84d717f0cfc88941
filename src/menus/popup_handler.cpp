/*
 * Asks PlayStatus on each update whether the exit question is due and, if so, opens it in the
 * child "NoticePanel". Updates are registered in Start, and only when GData::isInitScene() holds.
 */
#include "menus/popup_handler.h"

#include "board/g_action.h"
#include "board/g_data.h"
#include "board/my_play_scene_manager.h"
#include "board/play_status.h"
#include "framework/core/c_schedule_manager.h"
#include "framework/scene/c_scene_manager.h"
#include "menus/notice_panel.h"
#include "play/root_scene.h"

void PopupHandler::Awake() {
  CComponent::Awake();
  if (!GData::isInitScene()) return;
  if (RootSceneName() == MyPlaySceneManager::kSceneName)
    if (qe::GameObject* result = gameObject()->findChild("ResultPopup")) result->setActive(true);
}

void PopupHandler::Start() {
  CComponent::Start();
  if (GData::isInitScene()) CScheduleManager::Instance()->AddComponent(this);
}

void PopupHandler::OnUpdate(float a_fDeltaTime) {
  CComponent::OnUpdate(a_fDeltaTime);
  if (!PlayStatus::TakeExitQuestion()) return;
  qe::GameObject* holder = gameObject()->findChild("NoticePanel");
  auto* notice = holder ? holder->getComponent<NoticePanel>() : nullptr;
  if (!notice) return;
  // The holder is stacked first and ShowNoticePanel then adds its window above it, so the back key
  // meets the window first, and closing that closes both.
  PanelHandler::SetActivePanel(holder, true, &notice->frontPanel, "ExitGameFunc");
  notice->ShowNoticePanel("ExitGameFunc");
}
