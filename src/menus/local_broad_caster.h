#pragma once
// Placed above a subtree (a panel, a whole screen), it keeps every localised text below it,
// inactive ones included, and shows each again in the loaded language on "ResetLocalize". The
// broadcast itself reaches active objects only, so a panel that is hidden during a language
// switch would otherwise open with the old language.
#include <string_view>
#include <vector>

#include "framework/core/c_component.h"
#include "platform/core/handle.h"

class CLocalizer;

class LocalBroadCaster : public CComponent {
 public:
  std::string_view typeName() const override { return "LocalBroadCaster"; }

  std::vector<qe::Handle<CLocalizer>> localStr;  // collected when created

  void Awake() override;
  void onMessage(std::string_view a_oMethod) override;
  // Every collected text with a key shows that key's text of the loaded table.
  void ResetLocalize();
};
