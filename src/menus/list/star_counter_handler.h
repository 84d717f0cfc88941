#pragma once
// The stars the player has collected over all chapters: "Stars 12/120" keeps its first word and
// shows the count over every chapter that can be played, whichever page the list shows.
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

  void ReLoadStarCnt();

  void Awake() override;
};
