#include "menus/startup/c_sub_start_scene_manager.h"

#include "framework/core/c_schedule_manager.h"
#include "framework/tables/string_table.h"
#include "platform/scene/scene.h"
#include "platform/ui/graphic.h"

void CSubStartSceneManager::Awake() {
  CStartSceneManager::Awake();
  if (!IsInit()) return;
  if (qe::GameObject* g = gameObject()->scene()->find("GuageFg")) m_oGuage = g->getComponent<qe::Image>();
  m_oLoadingText = gameObject()->scene()->find("LoadingText");
  CScheduleManager::Instance()->AddComponent(this);
}

void CSubStartSceneManager::OnUpdate(float a_fDeltaTime) {
  CStartSceneManager::OnUpdate(a_fDeltaTime);
  // Shown, its label localises itself on its first start.
  if (qe::GameObject* label = m_oLoadingText.get(); label && !label->activeSelf())
    if (const CStringTable* table = CStringTable::InstanceOrNull(); table && table->HasString(kLoadingTextKey))
      label->setActive(true);
  if (m_fFillAmount >= 1) return;
  if (qe::Image* g = m_oGuage.get()) g->fillAmount = m_fFillAmount;
  // The raw step, not the clamped one: the gauge keeps time with the clock, not the game.
  m_fFillAmount += qe::Engine::get().time().unscaledDeltaTime() * m_fLoadSpeed;
}
