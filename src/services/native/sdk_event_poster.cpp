/*
 * Passes actions from other threads to the frame loop through callback lists that both sides own.
 */
#include "services/native/sdk_event_poster.h"

CSdkEventPoster CSdkEventPoster::OfFrameLoop() {
  return CSdkEventPoster(CScheduleManager::Instance()->SharedCallbackLists());
}

void CSdkEventPoster::Post(const std::string& a_oKey, CScheduleManager::Action a_oAction) const {
  if (m_oLists) m_oLists->Add(a_oKey, std::move(a_oAction));
}
