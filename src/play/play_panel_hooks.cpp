/*
 * Passes panel and notice requests to the hooks filled by the menus, and falls back to plain
 * showing and hiding, no notice and no open decision where a hook is unset.
 */
#include "play/play_panel_hooks.h"

void PlayPanelHooks::ShowPanel(qe::GameObject* a_oPanel) {
  if (!a_oPanel) return;
  if (Hooks().m_oShowPanel) {
    Hooks().m_oShowPanel(a_oPanel);
    return;
  }
  a_oPanel->setAsLastSibling();
  a_oPanel->setActive(true);
}

void PlayPanelHooks::ClosePanel(qe::GameObject* a_oPanel) {
  if (!a_oPanel) return;
  if (Hooks().m_oClosePanel) {
    Hooks().m_oClosePanel(a_oPanel);
    return;
  }
  a_oPanel->setActive(false);
}

qe::GameObject* PlayPanelHooks::ShowNotice(std::string_view a_oNoticeType) {
  return Hooks().m_oShowNotice ? Hooks().m_oShowNotice(a_oNoticeType) : nullptr;
}

bool PlayPanelHooks::IsDecisionOpen() { return Hooks().m_oIsDecisionOpen && Hooks().m_oIsDecisionOpen(); }

void SetClickZoneActive(qe::GameObject* a_oButton, bool a_bIsActive) {
  if (!a_oButton) return;
  // The two children get opposite states, so a click is either taken or blocked; a button may lack
  // either one.
  if (qe::GameObject* zone = a_oButton->findChild("ClickZone")) zone->setActive(a_bIsActive);
  if (qe::GameObject* stop = a_oButton->findChild("StopClick")) stop->setActive(!a_bIsActive);
}
