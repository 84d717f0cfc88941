/*
 * Keeps the progress label in step with the player's data by comparing the open chapter and level,
 * on each update, with the pair last shown. That pair starts at -1, so the first Refresh with real
 * progress writes the label; later ones return early until something changes.
 */
#include "menus/list/ev_stage_list.h"

#include "board/g_data.h"
#include "framework/core/c_schedule_manager.h"
#include "menus/list/list_words.h"
#include "platform/core/game_object.h"
#include "platform/ui/graphic.h"

void EvStageList::Awake() {
  CComponent::Awake();
  if (qe::GameObject* label = gameObject()->findPath("TxtAnchor/Text")) listTxt = label->getComponent<qe::Text>();
}

void EvStageList::Start() {
  CComponent::Start();
  if (!GData::isInitScene()) return;
  CScheduleManager::Instance()->AddComponent(this);
}

void EvStageList::OnUpdate(float a_fDeltaTime) {
  CComponent::OnUpdate(a_fDeltaTime);
  Refresh();
}

void EvStageList::Refresh() {
  const UserData& user = GData::userData();
  if (user.openChapter == openChapter && user.openLevel == openLevel) return;
  openChapter = user.openChapter;
  openLevel = user.openLevel;
  if (qe::Text* label = listTxt.get())
    label->text = list_words::WithWord(label->text, 1, GData::GetStrStage(openChapter, openLevel));
}
