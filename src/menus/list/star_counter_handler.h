#pragma once
// The stars collected on the visible chapter page: "Stars 12/120" keeps its first word and
// shows the count of the chapters on the page that can be played.
#include <string_view>

#include "framework/core/c_component.h"
#include "platform/core/handle.h"

namespace qe {
class Text;
}

class StarCounterHandler : public CComponent {
 public:
  std::string_view typeName() const override { return "StarCounterHandler"; }

  int currentCnt = 0;
  int totalCnt = 0;
  qe::Handle<qe::Text> starTxt;  // the child label "StarTxt"

  void ReLoadStarCnt(int a_nCurrentPage, int a_nMaxView);

  void Awake() override;
};
