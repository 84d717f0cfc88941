#pragma once
// The navigation stack: who receives the device back key, and who is closed with whom. The
// last entry is the top; removing an entry removes everything pushed after it.
#include <utility>
#include <vector>

#include "framework/core/c_singleton.h"

class CNavigationManager : public CSingleton<CNavigationManager> {
 public:
  void AddComponent(CComponent* a_oComponent);
  void RemoveComponent(CComponent* a_oComponent);
  void SendNavigationEvent(ENavigationEventType a_eEventType);
  void OnReceiveNavigationCallback(CComponent* a_oComponent) { RemoveComponent(a_oComponent); }

  bool Contains(const CComponent* a_oComponent) const;
  CComponent* Top() const;
  size_t Count() const { return m_oComponentInfoList.size(); }

 private:
  std::vector<std::pair<int, qe::Handle<CComponent>>> m_oComponentInfoList;
};
