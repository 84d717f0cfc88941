#include "menus/local_broad_caster.h"

#include "framework/tables/k_define.h"
#include "framework/tables/localizer.h"

void LocalBroadCaster::Awake() {
  CComponent::Awake();
  std::vector<CLocalizer*> found;
  gameObject()->getComponentsInChildren(found, true);
  localStr.clear();
  for (CLocalizer* text : found) localStr.emplace_back(text);
}

void LocalBroadCaster::onMessage(std::string_view a_oMethod) {
  if (a_oMethod == KDefine::U_FUNC_NAME_RESET_LOCALIZE) ResetLocalize();
}

void LocalBroadCaster::ResetLocalize() {
  for (const auto& handle : localStr) {
    CLocalizer* text = handle.get();
    if (!text || text->Key().empty()) continue;
    // A text under a hidden object has not woken yet: it finds its label first.
    text->Init();
    text->ResetLocalize();
  }
}
